#!/usr/bin/env bash
# The crash report of the velmoria program: a normal run leaves no report; --crash-test ends the run
# with a fault (a write to address 0x10) after start-up and leaves one report beside the program,
# holding the report lines, the signal, the faulting address and a stack with function names, and
# neither the account nor the password; the next start shows the crash box with the report's path,
# once. Usage: crash-e2e.sh CLIENT WORKDIR
set -euo pipefail
client=$1 work=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work"
export XDG_CONFIG_HOME="$work/config"
fail() { echo "FAIL: $*"; echo "--- stderr:"; cat err.txt; exit 1; }

# The report is written beside the program: run a link (or copy) of it that lives in this folder.
ln -f "$client" ./velmoria 2>/dev/null || cp "$client" ./velmoria

./velmoria --headless --frames 2 "id:crashacct" "pw:crashsecret" "1vel1" 2>err.txt || fail "normal run: exit code $?"
! compgen -G "velmoria.*.dmp" >/dev/null || fail "a normal run left a report"

set +e
./velmoria --headless --crash-test "id:crashacct" "pw:crashsecret" "1vel1" 2>err.txt
code=$?
set -e
[[ $code -ne 0 ]] || fail "the crash test exited with 0"
reports=(velmoria.*.dmp)
[[ ${#reports[@]} -eq 1 && -f ${reports[0]} ]] || fail "expected one report, found: ${reports[*]}"
report=${reports[0]}
[[ $report =~ ^velmoria\.[0-9]{14}\.dmp$ ]] || fail "report name $report"
mapfile -t lines < <(tr -d '\r' <"$report")
[[ ${#lines[@]} -ge 14 ]] || fail "expected the report lines and a stack, got ${#lines[@]} lines"
[[ -z ${lines[1]} ]] || fail "line 2 is not empty"
[[ ${lines[2]} =~ ^build\ date:\ [A-Z][a-z]{2}\ [\ 1-3][0-9]\ [0-9]{4}$ ]] || fail "build date line: ${lines[2]}"
[[ ${lines[3]} =~ ^build\ time:\ [0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] || fail "build time line: ${lines[3]}"
[[ ${lines[4]} == "$PWD/$report" ]] || fail "path line: ${lines[4]}"
[[ ${lines[5]} =~ ^signal:\ SIGSEGV\ \(11\) ]] || fail "signal line: ${lines[5]}"
tr -d '\r' <"$report" | grep -q '^address: 0x0*10$' || fail "no faulting address line"
grep -q '^thread: [0-9]* "velmoria" (main thread)' "$report" || fail "no thread line"
grep -q '^build: velmoria [0-9.]* ' "$report" || fail "no build line"
# The stack names the functions on the way to the fault (at least three frames with a name), C++ names
# as they read in the source.
named=$(sed -n '/^stack:/,$p' "$report" | grep -c '([A-Za-z_(][^+]*+0x[0-9a-f]*)')
[[ $named -ge 3 ]] || fail "only $named named frames in the stack"
grep -q '(plat::RaiseCrashForTest()+0x' "$report" || fail "the stack does not reach the crashing function"
# Which of the login mode's functions stay frames of their own is the optimiser's choice.
grep -q '(CLoginMode::[A-Za-z]*()+0x' "$report" || fail "the stack does not name the login mode"
! grep -q '(_Z' "$report" || fail "a C++ name was left unread: $(grep '(_Z' "$report" | head -3)"
grep -q 'Quandor(tm) Error Handler' err.txt || fail "no report box"
# The copy on stderr holds the same stack, and says where the report is.
diff <(sed -n '/^stack:/,/^$/p' "$report" | tr -d '\r' | sed '/^$/d') \
  <(sed -n '/^stack:/,/^$/p' err.txt | tr -d '\r' | sed '/^$/d') >/dev/null || fail "the stack on stderr differs from the report's"
grep -qxF "velmoria: the crash report was written to $PWD/$report" err.txt || fail "stderr does not name the report"
! grep -q 'crashacct\|crashsecret' "$report" err.txt || fail "the account or the password reached the report"
[[ $(stat -c %a "$report") == 600 ]] || fail "report readable by others"
! compgen -G "core*" >/dev/null || fail "a core dump was written"
! compgen -G ".velmoria.*.crash" >/dev/null || fail "the report file was left under its first name"

# The next start shows the crash box with the report's path, once.
./velmoria --headless --frames 1 "id:crashacct" "pw:crashsecret" "1vel1" 2>err.txt || fail "next start: exit code $?"
grep -q '^\[box\] Quandor(tm) Error Handler: Unexpected program error occured !!!' err.txt || fail "no crash box"
grep -qF "$PWD/$report" err.txt || fail "the crash box does not name the report"
./velmoria --headless --frames 1 "id:crashacct" "pw:crashsecret" "1vel1" 2>err.txt || fail "third start: exit code $?"
! grep -q 'Quandor(tm) Error Handler' err.txt || fail "the crash box showed again"
! compgen -G ".velmoria.*.crash" >/dev/null || fail "a normal run left its report file"
echo "ok: crash report"
