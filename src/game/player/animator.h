// The animator of a person who walks, swings a tool and climbs: the player, and the carriers too.
#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/content/enum.h"
#include "frame/view.h"
#include "mechanic/resources/resources_config.h"

namespace game {

enum class GatheringTool { None = 0, Pickaxe = 1, Hatch = 2 };
ENGINE_DESCRIBE_ENUM(GatheringTool, None, Pickaxe, Hatch)

// On a miner whose swing has landed. It is made between two passes, so all of the next one sees it.
struct HitSignal {};

// Stands on the animator's own object, where the clips' events arrive.
class PlayerAnimatorComponent final : public frame::ViewComponent {
 public:
  static constexpr float AttackBaseNormalizedTransitionDuration = 0.25F;
  static constexpr std::string_view HatchAttackStateName = "HatchAttack";
  static constexpr std::string_view PickAxeAttackStateName = "PickAxeAttack";
  static constexpr std::string_view AttackLayerName = "AttackLayer";
  static constexpr std::string_view AttackTag = "Attack";

  engine::Ref<engine::Animator> animator;
  engine::Ref<mechanic::ResourcesConfig> resourcesConfig;  // names the two attack clips

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  void SetWalkSpeed(float walkSpeedRatio) const;  // 0 standing, 1 at full speed

  void SetAttackType(int attackType);  // a GatheringTool
  void SetAttackSpeed(float attackSpeed);
  void Attack() const;  // a swing that is under way starts over
  void CancelAttack() const;

  // Seconds at normal speed; 1 for a tool that has no clip.
  float GetBasicAttackAnimationDuration(GatheringTool gatheringTool) const;

  void HitSignal() const;

  void SetStartClimbType(int startClimbType) const;
  void SetEndClimbType(int endClimbType) const;
  void SetClimbDirection(int climbDirection);  // 1 up, -1 down
  int GetClimbDirection() const { return _climbDirection; }
  void ResetClimbAnimations();

 private:
  void OnMessage(std::string_view message) override;

  bool IsAttacking() const;

  ecs::Entity _entity;
  int _attackLayer = 0;
  int _attackType = 0;
  float _attackSpeed = 0;
  int _climbDirection = 0;
};

struct PlayerAnimator {
  engine::Ref<PlayerAnimatorComponent> Animator;
};

}  // namespace game
