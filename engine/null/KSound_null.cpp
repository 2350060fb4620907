// Headless KSound: a silent device. Loads succeed for any name, playbacks
// are counted but never audible and never "playing".
#include "KSound.h"

int KSound::_instanceCount = 0;

namespace {
unsigned long nextHandle = 1;
}

KSound::KSound() : _sample(0), _stream(0), _channel(~0UL), _playCount(0) {
  if (++_instanceCount == 1) init();
}

KSound::~KSound() { --_instanceCount; }

void KSound::init() {}

bool KSound::loadSample(const char *sampleName, int, bool) {
  if (!sampleName) return false;
  _sample = nextHandle++;
  return true;
}

void KSound::playSample() {
  if (!_sample) return;
  ++_playCount;
  _channel = nextHandle++;
}

bool KSound::isPlaying() { return false; }

void KSound::stopSample() {}

bool KSound::loadStream(const char *streamName, bool) {
  if (!streamName) return false;
  _stream = nextHandle++;
  return true;
}

void KSound::playStream(bool) {
  if (!_stream) return;
  ++_playCount;
  _channel = 0;
}

void KSound::setVolume(int) {}

void KSound::setGlobalVolumes(int, int) {}
