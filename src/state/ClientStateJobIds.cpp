// Job id conversions of the client state: the base job of a mounted appearance, which the equipment
// window's picture and the actors' body drawing compare frames with, and the player's job change with
// the refresh of what shows the job.
#include <algorithm>
#include <cstddef>
#include <iterator>

#include "core/WindowMgrLink.h"
#include "state/ClientState.h"

namespace {

// Mounted id, base job; sorted by the mounted id.
constexpr CClientState::UnmountedJobRow kUnmountedJobs[] = {
    {13, 7},      {21, 14},     {4014, 4008}, {4022, 4015}, {4036, 4030}, {4044, 4037}, {4080, 4054},
    {4081, 4060}, {4082, 4066}, {4083, 4073}, {4084, 4056}, {4085, 4062}, {4086, 4058}, {4087, 4064},
    {4088, 4054}, {4089, 4060}, {4090, 4054}, {4091, 4060}, {4092, 4054}, {4093, 4060}, {4094, 4054},
    {4095, 4060}, {4109, 4096}, {4110, 4102}, {4111, 4098}, {4112, 4100}, {4114, 25},   {4115, 24},
    {4116, 1},    {4117, 4049}, {4118, 4011}, {4119, 5},    {4120, 4071}, {4121, 4019}, {4122, 3},
    {4123, 4047}, {4124, 0},    {4125, 15},   {4126, 4},    {4127, 4070}, {4128, 23},   {4129, 4057},
    {4130, 2},    {4131, 16},   {4132, 4067}, {4133, 4055}, {4134, 9},    {4135, 4017}, {4136, 4010},
    {4137, 18},   {4138, 10},   {4139, 4016}, {4140, 4059}, {4141, 6},    {4142, 17},   {4143, 4072},
    {4144, 4018}, {4145, 12},   {4146, 4013}, {4147, 20},   {4148, 4068}, {4149, 19},   {4150, 4012},
    {4151, 4069}, {4152, 4021}, {4153, 4020}, {4154, 11},   {4155, 4046}, {4156, 8},    {4157, 4009},
    {4158, 4023}, {4159, 4024}, {4160, 4025}, {4161, 4026}, {4162, 4027}, {4163, 4028}, {4164, 4034},
    {4165, 4035}, {4166, 4038}, {4167, 4039}, {4168, 4040}, {4169, 4041}, {4170, 4042}, {4171, 4043},
    {4172, 4045}, {4173, 4097}, {4174, 4099}, {4175, 4101}, {4176, 4103}, {4177, 4104}, {4178, 4105},
    {4179, 4106}, {4180, 4107}, {4181, 4029}, {4182, 4108}, {4183, 4001}, {4184, 4002}, {4185, 4003},
    {4186, 4004}, {4187, 4005}, {4188, 4006}, {4189, 4007}, {4192, 4190}, {4193, 4191}, {4194, 4031},
    {4195, 4032}, {4196, 4033}, {4197, 4058}, {4198, 4056}, {4199, 7},    {4200, 4008}, {4201, 4066},
    {4202, 4054}, {4203, 14},   {4204, 4015}, {4205, 4100}, {4206, 4098}, {4207, 4030}, {4208, 4102},
    {4209, 4096}, {4210, 4037}, {4213, 4211}, {4214, 4212}, {4216, 4215},
};
static_assert(std::size(kUnmountedJobs) == 124, "124 mounted appearances");

}  // namespace

int CClientState::GetUnmountedJob(int job) {
  const auto* end = std::end(kUnmountedJobs);
  const auto* at = std::lower_bound(std::begin(kUnmountedJobs), end, job,
                                    [](const UnmountedJobRow& row, int id) { return row.mounted < id; });
  return (at != end && at->mounted == job) ? at->base : job;
}

const CClientState::UnmountedJobRow* CClientState::UnmountedJobRows(std::size_t& count) {
  count = std::size(kUnmountedJobs);
  return kUnmountedJobs;
}

void CClientState::ChangeJob(int job) {
  m_job = job;
  RedrawWindows();
  RefreshJobWindows();
}

void CClientState::RefreshJobWindows() {
  InitSkillTree();
  IWindowMgrLink& windows = WindowMgrLink();
  if (windows.IsWindowOpen(kNewSkillListWnd)) windows.SendToWindow(kNewSkillListWnd, kWndMsgRefresh);
  windows.ReapplyBasicInfoLayout();
}
