#pragma once

// What the wave loop tells analytics. Each reads the world and the wave from the save, as they are at the call.
namespace game::wave_reports {

/// After the run and its attempt have been counted.
void RunStarted();
void WaveStarted();
/// How the wave went. `percent` is the share of its time that it took.
void WaveResults(int percent);
void WaveInterrupted(int percent);
void NewBestWave();
void WaveCompleted();
void WorldFirstCompleted();
void RunLost();

}  // namespace game::wave_reports
