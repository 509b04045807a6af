/*
 * Implements the three host interfaces of the layer in one object, so that a program can pass the
 * same client for each role. Most calls do nothing or answer with an empty value; a few print to
 * standard output. Two lists carry data back to the program: tutorial files that the scripts ask
 * for, and events that a map registers. The program has to read them after the script call that
 * fills them, as the client itself loads and plays nothing.
 */
#pragma once

#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "warscript/layer.hpp"

/// The bindings of a game client that draws nothing, and whose player touches everything at once.
class Client : public warscript::Runtime, public warscript::TutorialHost, public warscript::BattleMapHost {
 public:
  using Rect = warscript::Rect;
  using Handle = warscript::HostHandle;

  // Only names are collected here, in the order asked for. The program loads them afterwards, with
  // the tutorial folder put in front.
  std::vector<std::string> tutorialFiles;
  // Grows with each registration and is never emptied here, so a second map's events would follow
  // those of the first.
  std::vector<warscript::Event> events;

  // ---- The runtime: all that the rules need ----

  void log(std::string_view) override {}
  // Both ends can be drawn, and `low` must not exceed `high`. A call with 0 and 0 is valid and
  // gives 0.
  int random(int low, int high) override { return std::uniform_int_distribution(low, high)(engine_); }

  // ---- The tutorial ----

  void addLuaFile(std::string_view file) override { tutorialFiles.emplace_back(file); }
  // Only the label and the text are used; position, colours and the last number have no meaning
  // without a screen.
  void openDialog(std::string_view label, std::string_view text, int, int, std::uint32_t, std::uint32_t, int) override {
    std::cout << label << ' ' << text << '\n';
  }
  // The printed line stands in for the arrow. The rectangle is empty because no control has a
  // place on a screen.
  Rect getCurrentUIRect(std::string_view control) override {
    std::cout << "The arrow points at " << control << ".\n";
    return {};
  }
  // True at every call, so a script that waits for a touch can go on at once.
  bool isTouchDialog() override { return true; }
  bool isTouchLimitZone() override { return true; }

  // The player touches everything but this: a true here would report that the tutorial is being
  // skipped.
  bool isTouchBtnSkip() override { return false; }
  bool isFunctionBtnOpen() override { return false; }
  Rect getCurrentUISubRect(std::string_view, int) override { return {}; }
  Rect getCurrentMapRect(int) override { return {}; }
  Rect getCurWarRect() override { return {}; }
  Rect getCurrentWorldRect() override { return {}; }
  void closeDialog() override {}
  void setTouchEvtKind(int) override {}
  void setLimitTouch(Rect, int) override {}
  void closeLimitTouch() override {}
  void setLimitTouchOnly(Rect) override {}
  void closeLimitTouchOnly() override {}
  void resetMapXY() override {}
  void moveMap(double, double) override {}
  void moveBigMap(double, double) override {}
  void jumpToIns() override {}
  void openBtnSkip() override {}
  void closeBtnSkip() override {}
  void pause() override {}
  void setActive() override {}
  void openAniArrow4Drag(double, double) override {}
  void closeAniArrow4Drag() override {}
  void setDrawAniArrow(int) override {}
  void hideMenuButton(int) override {}
  void displayMenuButton(int) override {}
  void PalyOpenNewFuncAni(int) override {}
  void playMenuSprite() override {}
  void unplayMenuSprite() override {}
  void setModuleEntryInner(int) override {}
  void setDrawMask(int) override {}
  // Progress is dropped, so nothing carries over to another run.
  void saveLine(std::int64_t) override {}
  void addLuaId(int) override {}
  void addArrowOffY(Handle, int) override {}
  void addMonarchLevelTrainLevel(Handle, int, int) override {}
  void addMonsterScript(Handle, int, int) override {}
  void addTaskFakeScript(Handle, int, int, int) override {}

  // ---- The battle maps ----

  void SetEvent(warscript::Event event) override { events.push_back(std::move(event)); }

  void DoEvent(const warscript::Action&, warscript::ActionType) override {}
  void GotoBattle(std::string_view) override {}
  void Move(int, int) override {}
  void EndCG() override {}

 private:
  // Seeded once per client and then kept, so successive draws continue one sequence and separate
  // runs normally differ.
  std::mt19937 engine_{std::random_device()()};
};
