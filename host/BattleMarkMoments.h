#pragma once
#include <string>

class GameScene;

// The battle's marks worth a shot of their own, each asked after every frame
// of the mission battle: its moment's name once it stands, "" before.

// The lock mark over the enemy a touch locked, five frames into its turn: "lock".
std::string battleLockMark(GameScene* scene);
// The flick guide over a resting finger, five frames into its play: "flick".
std::string battleFlickGuide(GameScene* scene);
// The auto option panel at rest in its shown place: "autopanel".
std::string battleAutoPanel(GameScene* scene);
