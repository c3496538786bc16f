/*
 * Plain record of one wave bonus: its texts, grade, look and a single number for the description.
 * The id goes through IIdentifiable and stays 0 until setId is called.
 */
#pragma once
#include <string>

#include "data/IIdentifiable.h"
#include "data/config/ColorGrade.h"
#include "data/config/ResourceRef.h"
#include "engine/core/Math.h"

namespace game {

class WaveBonusAsset : public IIdentifiable {
 public:
  virtual ~WaveBonusAsset() = default;
  int id() const override { return id_; }
  void setId(int value) override { id_ = value; }

  ColorGrade grade = ColorGrade::None;
  std::string displayName;
  /// A template filled with value1.
  std::string description;
  float value1 = 0;
  engine::Color colorTextName;
  SpriteRef icon;

 private:
  int id_ = 0;
};

}  // namespace game
