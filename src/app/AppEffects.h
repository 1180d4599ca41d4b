#pragma once
// The effect layer in the program: the effect manager (CEffectMgr) and its particle pools
// (CEffectMemoryMgr) made in the start-up chain, the manager installed as the effect link, and the
// renderer's hook through which the effects released during a frame are destroyed when it resets its
// lists.

// The chain's rows: CEffectMgr made and installed as the effect link (with the map scripts' functions
// SetEffectInfo and SetOtherEffectInfo), and uninstalled and deleted; CEffectMemoryMgr made and deleted.
bool CreateEffectMgr();
void DestroyEffectMgr();
bool CreateEffectMemoryMgr();
void DestroyEffectMemoryMgr();

// The renderer's destroyReleasedEffects hook: the manager's DestroyReleased, when there is a manager.
void DestroyReleasedEffects();

// For the programs that run no start-up chain (the tools): both managers made when missing and
// installed; RemoveEffectManagers uninstalls and deletes them.
void InstallEffectManagers();
void RemoveEffectManagers();
