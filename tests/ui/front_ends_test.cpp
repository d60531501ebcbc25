// The window and varnolt-cli give one number for a body: the window's
// results for MOON and SUN and the command line's record of the same home at
// the same instant.
#include <QTest>
#include <string>

#include "cli/bodies_at.h"
#include "cli/pair_record.h"
#include "form_fixture.h"
#include "geodesy/az_el_chord.h"
#include "ui/platform/latin1.h"

namespace varnolt {
namespace {

class FrontEnds : public FormTest {};

// The window's labels are the record's doubles rendered as the window
// renders them: a record of the point under the body would differ.
TEST_F(FrontEnds, OneNumberForABody) {
  const UtcInstant now = ParseInstant("2026-12-24T03:00:00Z");
  form_->SetClock([now] { return now; });
  const cli::BodiesAt bodies(now);
  for (const char* body : {"MOON", "SUN"}) {
    SCOPED_TRACE(body);
    Type(form_->Edit8, body);
    QTest::keyClick(form_->Edit8, Qt::Key_Return);
    ASSERT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();

    cli::Record record;
    cli::ComputePair({true, "46.7292,11.625,0", body, {}, {}}, {nullptr, ~0u, &bodies}, record);
    ASSERT_EQ(record.Error, "");
    const QStringList fields = FromSingleByte(AzElDistText(record.Numbers).View()).split(u';');
    EXPECT_EQ(Results(), (QStringList{fields[0] + u'\u00B0', fields[1] + u'\u00B0',
                                      fields[2] + QStringLiteral("km")}));
    EXPECT_EQ(record.TopoAzDeg, record.Numbers.AzimuthDeg);
  }
}

}  // namespace
}  // namespace varnolt
