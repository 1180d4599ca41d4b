#pragma once
// The interface script's answers to the layer questions a player character's draw asks (a headgear's
// priority for a facing, layer and view id; whether a garment goes on top of the body for a job,
// action and frame; whether it is a top layer), kept while one frame's actors are filed. A crowd of
// player characters asks the same few questions every frame, and a call into the script costs more
// than the rest of a layer's filing. Answers are kept only inside a Scope (the game mode opens one
// round the view's drawing): outside one, and for another script host, every question goes to the
// script, so that a script changed between two draws is always asked again.
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

class CLuaBridge;

class CPcScriptAnswers {
 public:
  enum Question : std::int32_t { kLayerPriority, kGarmentOnTop, kGarmentTopLayer };
  using Args = std::array<std::int32_t, 5>;

  // Answers are kept from the construction of the outermost scope to its destruction.
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

  // The answer kept for the question asked of `host`, or `ask()`'s answer, kept while a scope is open.
  template <class Ask>
  static int Answer(const CLuaBridge* host, Question question, const Args& args, Ask&& ask) {
    int answer = 0;
    if (Find(host, question, args, answer)) return answer;
    answer = ask();
    Keep(host, question, args, answer);
    return answer;
  }
  // The answers kept (tests).
  static std::size_t Count();

 private:
  static bool Find(const CLuaBridge* host, Question question, const Args& args, int& answer);
  static void Keep(const CLuaBridge* host, Question question, const Args& args, int answer);
  struct Key {
    std::int32_t question;
    Args args;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  static int depth_;
  static const CLuaBridge* host_;
  static std::unordered_map<Key, int, KeyHash> answers_;
};
