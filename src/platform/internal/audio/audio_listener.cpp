/*
 * Ties AudioListener to the current world's AudioService: a listener joins the service's list on
 * entering the world and leaves it on exit, while volume and pause act on the backend as a whole,
 * not on one listener.
 */
#include "platform/audio.h"

#include "platform/reflect.h"
#include "platform/internal/audio/audio_service.h"
#include "platform/internal/world.h"

namespace eng {

namespace {
AudioService& audio() { return current_world().service<AudioService>(); }
}  // namespace

const std::vector<AudioRecord>& played_audio() { return audio().record(); }

void AudioListener::on_world_enter() { audio().enter(*this); }
void AudioListener::on_world_exit() { audio().exit(*this); }

void AudioListener::set_volume(float volume) { audio().backend().set_listener_gain(volume); }
float AudioListener::volume() { return audio().backend().listener_gain(); }
void AudioListener::set_pause(bool paused) { audio().backend().set_paused_all(paused); }
bool AudioListener::pause() { return audio().backend().paused_all(); }

ENG_REGISTER_TYPE(AudioListener, Component) {}

}  // namespace eng
