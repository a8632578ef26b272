/*
 * Plays the battle's effects with the packed rigs and looks, and checks what can be measured of
 * them: numbers, positions, counts of renderers and blows. The fixture sets up a camera of a
 * phone's shape and two figures, a hero and a goblin, and tests add more casters and foes. Fire
 * completes a skill at once, while the test of the cast goes through Play and so through the
 * animation. Keep writes a picture at the telling moment of most tests, and the checks do not
 * depend on it.
 */
#include <cstdlib>

#include "BattleTest.h"
#include "battle/objects/GameHelp.h"
#include "battle/skills/MainSkill.h"
#include "battle/skills/SkillManager.h"
#include "battle/skills/SubSkill.h"
#include "data/config/GameOtherConfig.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Screenshot.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/widgets/Text.h"
#include "foundation/effects/EffectHelp.h"

namespace orehold {
namespace {

/// The battle's effects on a field of a phone's size, drawn. With OREHOLD_PICTURES naming a folder, each picture is
/// written there to be looked at.
class LookTest : public BattleTest {
 protected:
  LookTest() {
    host.screenSize = {540, 960};
    // The view is 9.6 units high and, at 540 by 960, 5.4 wide. Around x = 2 it spans -0.7 to 4.7,
    // which takes in both figures of the fixture.
    const Handle<Camera> camera =
        Spawn("{at: [2, 2, -10], Camera: {orthographicSize: 4.8, backgroundColor: \"#A8D86E\"}}")
            ->GetComponent<Camera>();
    // Deeper is higher, as in the game.
    GameHelp::SetGround({0, 0, 0}, 0.45f);
    camera->SetWorldToCameraMatrix(camera->WorldToCameraMatrix() * GameHelp::ConvertMatrix());
  }

  Handle<Dummy> Figure(ObjectGroup group, const std::string& rig, Vec3 pos) {
    const Handle<Dummy> creature = MakeCreature(group, pos);
    const Handle<SkeletonAnimation> body = creature->Animation();
    body->SetSkeleton(Resources::Load<SkeletonData>(rig));
    body->Play("idle", true);
    body->sortingLayer = SortingLayer::Creature;
    // As large as the figures of the field.
    creature->GetNode().SetLocalScale(Vec3(0.7f));
    // Monsters face left, toward the heroes.
    if (group == ObjectGroup::Monster) creature->GetNode().SetRight({-1, 0, 0});
    return creature;
  }

  /// Completes a skill of the table at once, from where its caster would loose it.
  Skill::MainSkill& Fire(Dummy& caster, std::string_view key, Handle<BaseObject> target) {
    int id = 0;
    for (const SkillConfig& row : ConfigMgr::Instance().GetAllConfig<SkillConfig>()) {
      // The slash makes the key match a whole last name: "Attack" alone does not find
      // "/RangerAttack". If several rows end the same way the last one wins, and without a match
      // the id stays 0.
      if (row.res.ends_with(std::string("/") += key)) id = row.id;
    }
    Skill::MainSkill& skill = caster.LoadSkill(id);
    // Target and position are set before CompleteEvent because Play is skipped here, and with it
    // the cooldown and the cast's animation.
    skill.ChangeTarget(target);
    skill.GetNode().SetPosition(caster.Shoot()->Position());
    skill.CompleteEvent();
    return skill;
  }

  static std::vector<Handle<Skill::SubSkill>> Flying() {
    std::vector<Handle<Skill::SubSkill>> flying;
    for (const Handle<Skill::BaseSkill>& skill : Skill::SkillManager::Instance().Skills()) {
      // The manager's list holds other skills besides the spawned ones, and the cast yields
      // nothing for those.
      if (const auto sub = skill.As<Skill::SubSkill>()) flying.push_back(sub);
    }
    return flying;
  }

  static void Keep(const std::string& name) {
    // Without the variable no picture is written, and the tests run the same.
    if (const char* folder = std::getenv("OREHOLD_PICTURES")) {
      Screenshot::Save(std::string(folder) + "/" + name + ".png", WithGuides::Yes);
    }
  }

  // These initializers run before the body of the constructor, so both figures are made before the
  // screen size, the camera and the ground are set. The hero comes first, as members are made in
  // the order of their declaration.
  Handle<Dummy> hero = Figure(ObjectGroup::Hero, "Rigs/Heroes/Ranger/1", {0, 0, 0});
  Handle<Dummy> goblin = Figure(ObjectGroup::Monster, "Rigs/Monsters/Goblin", {4, 0, 0.4f});
};

TEST_F(LookTest, DamageNumbersStandAboveTheHeadAndReadAtPhoneSize) {
  const Handle<Dummy> bat = Figure(ObjectGroup::Monster, "Rigs/Monsters/Bat", {2.5f, 0, -0.4f});
  goblin->PlayAtkInfoEffect(128, 0);
  bat->PlayAtkInfoEffect(3560, 1);
  goblin->PlayHitEffect();
  RunFor(0.25);
  std::vector<std::string> numbers;
  for (const Handle<Text> text : Service<Scene>().FindComponents<Text>()) {
    numbers.push_back(text->GetText());
    EXPECT_GT(text->GetNode().Position().y, 1.2f) << "above the head";
    EXPECT_GE(text->DrawnFontSize() * text->GetNode().WorldScale().y, 45) << "big enough to read on a phone";
  }
  EXPECT_THAT(numbers, testing::UnorderedElementsAre("-128", "-3560"));
  Keep("numbers");
  RunFor(1);
  EXPECT_THAT(Service<Scene>().FindComponents<Text>(), testing::IsEmpty()) << "they are gone after a second";

  // The goblin moves from x = 4 to 3 and takes a new amount, so a reused number that kept its old
  // text or its old place would show here.
  goblin->GetNode().SetPosition({3, 0, 0});
  goblin->PlayAtkInfoEffect(7, 0);
  Step();
  const auto again = Service<Scene>().FindComponents<Text>();
  ASSERT_THAT(again, testing::SizeIs(1)) << "a number from the pool plays afresh";
  EXPECT_EQ(again[0]->GetText(), "-7");
  EXPECT_NEAR(again[0]->GetNode().Position().x, 3, 0.01f);
}

TEST_F(LookTest, ACastLoosesAtItsMomentOfImpactAndTheArrowFindsItsMark) {
  int id = 0;
  for (const SkillConfig& row : ConfigMgr::Instance().GetAllConfig<SkillConfig>()) {
    if (row.res.ends_with("/RangerAttack")) id = row.id;
  }
  Skill::MainSkill& shot = hero->LoadSkill(id);
  // A freshly loaded skill still has its cooldown to run and is not ready at exactly its end,
  // hence the extra tenth of a second.
  RunFor(shot.CD() + 0.1f);
  shot.Play(goblin);
  ASSERT_TRUE(shot.IsPlaying());
  RunFor(0.2);
  EXPECT_THAT(Flying(), testing::IsEmpty()) << "the bow is still drawn";
  RunFor(0.2);
  ASSERT_THAT(Flying(), testing::SizeIs(1));
  Keep("loose");
  RunFor(1);
  // One arrow gives one blow, with the full attack of its row.
  EXPECT_THAT(goblin->blows, testing::ElementsAre(shot.Cfg().atk));
  EXPECT_FALSE(shot.IsPlaying());
}

TEST_F(LookTest, ShotsFlyAtTheirTargetAboveTheGround) {
  const Handle<Dummy> witch = Figure(ObjectGroup::Hero, "Rigs/Heroes/Witch/1", {0.5f, 0, -1});
  const Handle<Dummy> storm = Figure(ObjectGroup::Hero, "Rigs/Heroes/Storm/1", {0.3f, 0, 1});
  Figure(ObjectGroup::Monster, "Rigs/Monsters/Wolf", {5, 0, -1});
  Fire(*hero, "RangerSpecial", goblin);
  Fire(*witch, "WitchAttack", goblin);
  Fire(*storm, "StormAttack", goblin);
  RunFor(0.15);
  // Three casts put five shots in the air, so at least one of them looses more than one.
  ASSERT_THAT(Flying(), testing::SizeIs(5));
  for (const auto& shot : Flying()) EXPECT_GT(shot->Root()->Position().y, 0) << shot->Root()->Name();
  Keep("shots");
  RunFor(1.5);
  EXPECT_THAT(goblin->blows, testing::SizeIs(testing::Ge(3)));
}

TEST_F(LookTest, ZonesBeamsAndFallsGoOffAmongTheFoes) {
  // The point is set before the casts and lies between the wolf at 2.8 and the goblin at 4.
  GameOtherConfig::Instance().skillFixedPos = {3, 0, 0};
  const Handle<Dummy> dwarf = Figure(ObjectGroup::Hero, "Rigs/Heroes/Dwarf/1", {1.5f, 0, 0});
  const Handle<Dummy> frost = Figure(ObjectGroup::Hero, "Rigs/Heroes/Frost/1", {0, 0, -1});
  const Handle<Dummy> lancer = Figure(ObjectGroup::Hero, "Rigs/Heroes/Lancer/1", {0, 0, 1});
  const Handle<Dummy> storm = Figure(ObjectGroup::Hero, "Rigs/Heroes/Storm/1", {-0.5f, 0, 0});
  const Handle<Dummy> wolf = Figure(ObjectGroup::Monster, "Rigs/Monsters/Wolf", {2.8f, 0, -0.3f});
  Fire(*dwarf, "DwarfSpecial", wolf);
  Fire(*frost, "FrostSpecial", goblin);
  Fire(*lancer, "LancerSpecial", goblin);
  Fire(*storm, "StormSpecial", wolf);
  RunFor(0.5);
  // Extents are half sizes, so a look may be nearly 10 units wide before it counts as spread over
  // the field.
  for (const Handle<Renderer> look : Service<Scene>().FindComponents<Renderer>()) {
    EXPECT_LT(look->WorldBounds().extents.x, 5) << look->GetNode().Path() << " spreads over the whole field";
  }
  Keep("zones");
  for (const auto& shot : Flying()) {
    const Vec3 at = shot->GetNode().Position();
    // A direction or a speed worked out from a zero distance would show here as a position that is
    // not a number.
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
  }
  RunFor(2);
  EXPECT_THAT(Flying(), testing::IsEmpty()) << "each has ended by itself";
  EXPECT_THAT(wolf->blows, testing::SizeIs(testing::Ge(3)));
  EXPECT_TRUE(goblin->BuffControl()->CheckHasSuchBuff(19)) << "the frost beam chills";
}

TEST_F(LookTest, HitFlashesPopAndAreGoneWithTheirTime) {
  // Counted before the first flash, since the figures have renderers of their own and the last
  // check wants exactly this number back.
  const std::size_t before = Service<Scene>().FindComponents<Renderer>().size();
  const char* kinds[] = {"Blunt", "Slash", "Arrow", "Claw", "Fire", "Ice", "Shock", "Poison", "Holy", "Boom", "Frost"};
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    // Four flashes stand in a row, and the rows go downward. The sixth has i = 5, so column 1 and
    // row 1: x = 0.9 and y = 3.4. The division by 4 must stay in integers, or the rows would
    // slant.
    const Vec3 at{-0.2f + 1.1f * static_cast<float>(i % 4), 4.8f - 1.4f * static_cast<float>(i / 4), 0};
    EffectHelp::Instance().PlayEffect(std::string("Effect/Hit/") + kinds[i], at, kRight, 1);
  }
  RunFor(0.1);
  Keep("hits");
  // Strictly more than one renderer for each kind on average, so at least one flash is built of
  // several parts.
  EXPECT_GT(Service<Scene>().FindComponents<Renderer>().size(), before + std::size(kinds));
  RunFor(1);
  EXPECT_EQ(Service<Scene>().FindComponents<Renderer>().size(), before);
}

TEST_F(LookTest, TheCastlesBuffsStandOverItsWalls) {
  const Handle<Dummy> castle = MakeCreature(ObjectGroup::Battlefiled, {-1.5f, 0, 1});
  // The sprite hangs below the creature's node, so the scale that follows shrinks the walls
  // together with whatever else the creature carries.
  Spawn("SpriteRenderer: {sprite: Castles/1, sortingLayer: Creature}", castle->GetNode());
  castle->GetNode().SetLocalScale(Vec3(0.8f));
  for (const int buff : {1, 2, 3}) ASSERT_TRUE(castle->BuffControl()->AddBuff(buff, castle));
  RunFor(0.8);
  Keep("castle");
}

TEST_F(LookTest, BuffsShowOnTheirBearers) {
  // Each bearer gets two buffs, and the second must be accepted while the first is still on.
  for (const auto& [who, buff] : {std::pair{hero, 21}, {hero, 15}, {goblin, 19}, {goblin, 17}}) {
    ASSERT_TRUE(who->BuffControl()->AddBuff(buff, who));
  }
  RunFor(0.6);
  Keep("buffs");
  EXPECT_TRUE(hero->BuffControl()->CheckHasSuchBuff(21));
}

}  // namespace
}  // namespace orehold
