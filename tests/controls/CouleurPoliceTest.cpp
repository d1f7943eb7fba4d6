// A font colour given to a control is the text colour of its enabled states only: disabled, the
// control shows the classic grey, readable on silver, so that the user sees it does not answer.
#include <gtest/gtest.h>

#include <QPalette>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {
namespace {

using namespace vcl;

TEST(CouleurPolice, LaCouleurDeLaPoliceLaisseLeGriseAuxControlesDesactives) {
    TForm fiche;
    auto* coche = new TCheckBox(&fiche);
    auto* libelle = new TLabel(&fiche);
    const QColor grise(128, 128, 128);
    for (QWidget* w : {static_cast<QWidget*>(coche), static_cast<QWidget*>(libelle)}) {
        SCOPED_TRACE(w->metaObject()->className());
        auto* c = dynamic_cast<TControlState*>(w);
        ASSERT_NE(c, nullptr);
        c->Font().SetColor(0x00800000);  // navy, as $00BBGGRR
        w->setEnabled(false);
        const QPalette p = w->palette();
        EXPECT_EQ(p.color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 128));
        EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Text), QColor(0, 0, 128));
        EXPECT_EQ(p.color(QPalette::Disabled, QPalette::WindowText), grise);
        EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Text), grise);
    }
}

} // namespace
} // namespace tvl
