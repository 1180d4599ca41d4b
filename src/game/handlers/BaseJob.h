#pragma once
// The job whose rules a job id shares: the first and second classes and their advanced and baby forms
// map to their base job; every other id is its own.
int GetBaseJob(int job);
