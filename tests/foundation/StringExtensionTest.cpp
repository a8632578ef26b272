/*
 * Turns texts into values, fills described records from them and looks types and enum values up by
 * name. The parsers return or throw, while the record functions also write log lines, so the
 * fixture collects every logged text and the tests compare it with TakeLines. Sample offers a
 * field for each kind of conversion, including one type without a parser and one private field.
 * Letter case matters in some lookups and not in others, and the tests pin down which.
 */
#include <gmock/gmock.h>

#include "foundation/collections/ParseBinder.h"
#include "foundation/collections/StringExtension.h"
#include "foundation/collections/TypeUtility.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using namespace QvExtension;
using testing::ElementsAre;

// The gap between 1 and 5 leaves numbers such as 3 that name no value.
enum class Rank { Low = 1, High = 5 };

/// A record that texts fill in.
class Sample : public Object {
 public:
  static void Describe(TypeBuilder<Sample>& type) {
    type.Field("id", &Sample::id)
        .Field("Count", &Sample::count)
        .Field("ready", &Sample::ready)
        .Field("rank", &Sample::rank)
        .Field("ids", &Sample::ids)
        .Field("points", &Sample::points)
        .Field("where", &Sample::where)
        .Field("cell", &Sample::cell)
        .Field("secret", &Sample::secret, Access::Private);
  }

  std::string id;
  int count = 0;
  bool ready = false;
  Rank rank = Rank::Low;
  std::vector<int> ids;
  std::vector<Vec3> points;
  Vec3 where;
  IVec2 cell;
  int secret = 0;
};

// Two levels below Sample, to tell direct from indirect descent.
class Derived : public Sample {};
class Further : public Derived {};

OREHOLD_ENUM(Rank, Low, High);
OREHOLD_TYPE(Sample, void);
OREHOLD_TYPE(Derived, Sample);
OREHOLD_TYPE(Further, Derived);

class TextValues : public EngineTest {
 protected:
  TextValues() {
    // The handler holds its own share of the list, so the list exists for as long as the handler
    // does, even past the fixture.
    Runtime::Current().logged.Add([lines = lines](const LogEntry& entry) { lines->push_back(entry.text); });
  }
  std::vector<std::string> TakeLines() {
    TakeErrors();
    // Leaves an empty list behind, so the next check sees new lines alone.
    return std::exchange(*lines, {});
  }

  std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
};

TEST_F(TextValues, SplitsListsDroppingOnlyTheEmptyPieces) {
  // Emptiness is judged before blanks are trimmed: the blank between the commas stays as an empty
  // piece, while the nothing after the last comma is dropped.
  EXPECT_THAT(StringExtension::ParseList(" a , ,b,", ','), ElementsAre("a", "", "b"));
  EXPECT_THAT(StringExtension::ParseList("a,,b", ','), ElementsAre("a", "b"));
  EXPECT_TRUE(StringExtension::ParseList("   ", ',').empty());
  EXPECT_THAT(StringExtension::ParseValue<std::vector<int>>("1,2,3").value(), ElementsAre(1, 2, 3));
  EXPECT_EQ(StringExtension::ParseValue<std::string>(" as is "), " as is ");
  // No parser exists for this type, which gives an empty result and no exception.
  EXPECT_EQ(StringExtension::ParseValue<IVec2>("1,2"), std::nullopt);
}

TEST_F(TextValues, ParsesNumbersBooleansAndVectors) {
  const XmlTypes::ParseFunction* parseInt = XmlTypes::ParseBinder::ParseMethod(typeid(int));
  ASSERT_NE(parseInt, nullptr);
  EXPECT_EQ((*parseInt)(" 42 ").AsInt(), 42);
  EXPECT_EQ(XmlTypes::ParseBinder::ParseMethod(typeid(int)), parseInt);
  EXPECT_THROW((*parseInt)("4.2"), std::invalid_argument);
  EXPECT_EQ(XmlTypes::ParseBinder::ParseMethod(typeid(Sample)), nullptr);

  // Of these texts only 0 reads as false; even the word false and the empty text count as true.
  for (const char* text : {"1", "false", ""}) EXPECT_TRUE(XmlTypes::ParseBinder::ParseBool(text)) << text;
  EXPECT_FALSE(XmlTypes::ParseBinder::ParseBool("0"));

  EXPECT_EQ(XmlTypes::ParseBinder::ParseVector3("1,2,3"), Vec3(1, 2, 3));
  EXPECT_EQ(XmlTypes::ParseBinder::ParseVector3("0"), Vec3());
  EXPECT_EQ(XmlTypes::ParseBinder::ParseVector3("1;2;3", ';'), Vec3());
  EXPECT_THROW(XmlTypes::ParseBinder::ParseVector3("1,x,3"), std::invalid_argument);
  // One line for three odd inputs: "0" is accepted quietly as the zero vector, and the text with a
  // letter throws without logging.
  EXPECT_THAT(TakeLines(), ElementsAre("parse to Vector3 error 1;2;3"));
}

TEST_F(TextValues, FillsARecordFieldByFieldInAnyLetterCase) {
  Sample sample;
  const Reflected record(sample);
  // Keys match field names in any case, so count finds Count, and a key without a field is
  // skipped.
  ObjectExtension::SetValue(record, {{"ID", "7"}, {"count", "3"}, {"where", "1,2,3"}, {"unknown", "x"}});
  EXPECT_EQ(sample.id, "7");
  EXPECT_EQ(sample.count, 3);
  EXPECT_EQ(sample.where, Vec3(1, 2, 3));

  // Pairs are applied in order without rollback: id is already 8 when count fails, and the log
  // line quotes that new id.
  EXPECT_THROW(ObjectExtension::SetValue(record, {{"id", "8"}, {"count", "x"}, {"ready", "1"}}), std::invalid_argument);
  EXPECT_EQ(sample.id, "8");
  EXPECT_FALSE(sample.ready) << "the pairs after the failing one are not applied";
  EXPECT_THAT(TakeLines(), ElementsAre("读取配置失败 class = Sample,id = 8,key = count,value = x"));
}

TEST_F(TextValues, ConvertsTableTextsByTheFieldsTypes) {
  // Numbers decide here: 2 makes ready true, and the 0 is left out of ids. In points # parts the
  // vectors, and neither "0" nor "4,5" adds one.
  const auto made = XmlTypes::String2Instance::Table2Instance(
      TypeOf<Sample>(), {{"ready", "2"}, {"rank", "High"}, {"ids", "1,0,2"}, {"points", "1,2,3#0#4,5"}});
  const auto& sample = static_cast<const Sample&>(*made);
  EXPECT_TRUE(sample.ready);
  EXPECT_EQ(sample.rank, Rank::High);
  EXPECT_THAT(sample.ids, ElementsAre(1, 2));
  EXPECT_THAT(sample.points, ElementsAre(Vec3(1, 2, 3)));

  Sample other;
  const Reflected record(other);
  using XmlTypes::String2Instance::Set;
  // 1 means the pair was dealt with, -1 that it was refused. The first does not promise a change,
  // as rank and cell show below.
  EXPECT_EQ(Set(record, "COUNT", "9"), 1);
  EXPECT_EQ(other.count, 9);
  EXPECT_EQ(Set(record, "count", ""), -1);
  EXPECT_EQ(Set(record, "secret", "1"), -1) << "only public fields";
  EXPECT_EQ(Set(record, "rank", "3"), 1);
  // 3 is neither 1 nor 5, so the field keeps its value and a line is logged.
  EXPECT_EQ(other.rank, Rank::Low);
  EXPECT_EQ(Set(record, "ids", "0"), 1);
  EXPECT_TRUE(other.ids.empty());
  EXPECT_EQ(Set(record, "cell", "1,2"), 1) << "a type without a parser is passed over";
  EXPECT_EQ(other.cell, IVec2());
  // Unlike ParseBool, the table conversion does not take words for a boolean.
  EXPECT_THROW(Set(record, "ready", "true"), std::invalid_argument);
  EXPECT_THAT(TakeLines(),
              ElementsAre("key = count value =  is null叫策划填写配置",
                          "Property [secret] function not exist in class Sample", "枚举Rank 没有值3", "no method Parse",
                          testing::StartsWith("parse exception key = ready value = true,error code =")));
}

TEST_F(TextValues, LooksTypesUpByName) {
  const auto& subTypes = TypeUtility::GetSubTypes(TypeOf<Sample>());
  // Both descendants are listed, the indirect one too, but not Sample itself.
  EXPECT_THAT(subTypes, ElementsAre(&TypeOf<Derived>(), &TypeOf<Further>()));
  EXPECT_EQ(&TypeUtility::GetSubTypes(TypeOf<Sample>()), &subTypes);
  // Type names must match in case; a miss gives null and a log line.
  EXPECT_EQ(TypeUtility::GetSubTypeByName(TypeOf<Sample>(), "derived"), nullptr);
  EXPECT_THAT(TakeLines(), ElementsAre("not find the sub class[derived] in [Sample]"));
  const auto first = TypeUtility::GetSubInstanceByName(TypeOf<Sample>(), "Further");
  ASSERT_TRUE(first);
  // The first instance is still held, so a different address proves that a new one was made.
  EXPECT_NE(first, TypeUtility::GetSubInstanceByName(TypeOf<Sample>(), "Further"));

  // Enum names match in any case and give the underlying number. An unknown name throws after
  // logging.
  EXPECT_EQ(TypeUtility::GetValueByName(TypeOf<Rank>(), "high"), 5);
  EXPECT_THROW(TypeUtility::GetValueByName(TypeOf<Rank>(), "middle"), std::invalid_argument);
  EXPECT_THAT(TakeLines(), ElementsAre("node find middle in class Rank"));
  // Finds a field inherited across two levels, but by its exact spelling, unlike the record
  // functions.
  EXPECT_EQ(TypeUtility::GetMemberType(TypeOf<Further>(), "Count"), &typeid(int));
  EXPECT_EQ(TypeUtility::GetMemberType(TypeOf<Further>(), "count"), nullptr);
  EXPECT_EQ(TypeUtility::GetType("Further"), &TypeOf<Further>());
  EXPECT_EQ(TypeUtility::GetSoleName(TypeOf<Sample>()), "Sample");
}

}  // namespace
}  // namespace orehold
