#pragma once
// The snake's head on the game's canvas: it steps one cell at a fixed interval, turns by W, A, S and
// D, steps faster while Space is held, grows by eating, dies on its body or a wall, and jumps to the
// opposite edge when the walls are off. Positions are canvas units, local to the canvas.
#include <vector>

#include "platform/audio_types.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/material.h"
#include "platform/ref.h"
#include "platform/resources.h"
#include "platform/transform.h"

class SnakeHead : public eng::Behaviour {
 public:
  std::vector<eng::Ref<eng::Transform>> bodyList;  // the segment behind the head first
  float velocity = 0.35f;                          // seconds between two steps at normal speed
  int step = 0;                                    // one cell, set by the scene
  int x = 0;
  int y = 0;
  eng::Vec3 headPos{0, 0, 0};  // the head's local position before its last step
  eng::Ref<eng::Transform> canvas;
  bool isDie = false;
  eng::ResourceRef<eng::AudioClip> eatClip;
  eng::ResourceRef<eng::AudioClip> dieClip;
  eng::Ref<eng::GameObject> dieEffect;
  eng::Ref<eng::GameObject> bodyTemplate;
  std::vector<eng::ResourceRef<eng::Sprite>> bodySprites = std::vector<eng::ResourceRef<eng::Sprite>>(2);

  void awake() override;
  void start() override;
  void update() override;
  void on_trigger_enter_2d(eng::Collider2D& other) override;

  void Move();
  void Grow();
  void Die();
  eng::Routine GameOver(float t);

 private:
  // Restarts the repeating step: the first at once, then one every `rate` seconds of game time.
  void restart_steps(double rate);
  // Keys act only while the game runs and the snake lives.
  bool steerable() const;
  // Turns the head's picture about z and sets the step vector.
  void face(float angle, int new_x, int new_y);
};
