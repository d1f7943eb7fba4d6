// The marks display options dialog clicked through: each box writes its option at once, the two
// counts exclude each other and both go with the count box, the sub-service box only when offered,
// and closing asks the marks screen to refresh.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "EssaiSaisieDevoirs.h"
#include "GardeCrochet.h"
#include "controls/Ecran.h"
#include "controls/RegistreCoquille.h"
#include "marks/saisie/EcnOptionAffichageNote.h"

namespace essai {
namespace {

using namespace tvl;

void CliquerRadioOA(QRadioButton* r) { QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(7, r->height() / 2)); }

struct EtatOA {
    bool Brute, Classement, Dix, Moyenne, SousServices;
    bool operator==(const EtatOA&) const = default;
};
EtatOA LireOA() {
    const OptionsAffichageNotes& o = OptionsNotes;
    return {o.MoyenneBrute, o.Classement, o.NbNotesSupDix, o.NbNotesSupMoyenneClasse, o.ColonnesSousServices};
}

class OptionAffichageNoteEssai : public ::testing::Test {
protected:
    GardeCrochet<OptionsAffichageNotes> options_{OptionsNotes};
    GardeCrochet<TRegistreCoquille> registre_{RegistreCoquille()};
    int actualisations = 0;
    void SetUp() override {
        OptionsNotes = {};
        RegistreCoquille().AjouterCrochet(kCrochetActualiserAffichageNotes, [this](uint32_t) { ++actualisations; });
    }
};

// The gestures in order and the options after each, from the defaults (raw average on, the rest off).
TEST_F(OptionAffichageNoteEssai, ChaqueCaseEcritSonOption) {
    struct Geste {
        const char* Nom;
        std::function<void(TFicheOptionAffichageNote*)> Faire;
        EtatOA Attendu;
        bool RadiosActifs;
    };
    const std::vector<Geste> gestes = {
        {"brute off", [](auto* f) { CliquerCaseSD(f->CBAfficherMoyenneBrute); }, {false, false, false, false, true}, false},
        {"classement on", [](auto* f) { CliquerCaseSD(f->CBAfficherClassementEleve); }, {false, true, false, false, true}, false},
        {"nombre on: 10", [](auto* f) { CliquerCaseSD(f->CBAfficherNombreNotes); }, {false, true, true, false, true}, true},
        {"moyenne de classe", [](auto* f) { CliquerRadioOA(f->RBAfficherNbNotesSupMoyenneClasse); }, {false, true, false, true, true}, true},
        {"nombre off", [](auto* f) { CliquerCaseSD(f->CBAfficherNombreNotes); }, {false, true, false, false, true}, false},
        {"nombre on: 10 again", [](auto* f) { CliquerCaseSD(f->CBAfficherNombreNotes); }, {false, true, true, false, true}, true},
        {"sous-services off", [](auto* f) { CliquerCaseSD(f->CBAfficherColonnesSS); }, {false, true, true, false, false}, true},
    };
    test::Repondeur<TFicheOptionAffichageNote> script{[&](TFicheOptionAffichageNote* f) {
        EXPECT_TRUE(f->CBAfficherMoyenneBrute->Checked());
        EXPECT_FALSE(f->CBAfficherNombreNotes->Checked());
        EXPECT_FALSE(f->RBAfficherNbNotesSupDix->isEnabled());
        EXPECT_TRUE(f->CBAfficherColonnesSS->isVisible());
        for (const Geste& g : gestes) {
            SCOPED_TRACE(g.Nom);
            g.Faire(f);
            EXPECT_EQ(LireOA(), g.Attendu);
            EXPECT_EQ(f->RBAfficherNbNotesSupDix->isEnabled(), g.RadiosActifs);
            EXPECT_EQ(f->RBAfficherNbNotesSupDix->isChecked(), g.Attendu.Dix);
            EXPECT_EQ(f->RBAfficherNbNotesSupMoyenneClasse->isChecked(), g.Attendu.Moyenne);
        }
        EXPECT_EQ(actualisations, 0);
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    }};
    AfficherOptionsAffichageNotes(true);
    EXPECT_EQ(actualisations, 1);
}

// Without the offer the sub-service box is hidden; an option on before opening is shown checked,
// and the class-average count comes back with the count box.
TEST_F(OptionAffichageNoteEssai, EtatInitialEtSousServicesNonProposes) {
    OptionsNotes.NbNotesSupMoyenneClasse = true;
    test::Repondeur<TFicheOptionAffichageNote> script{[&](TFicheOptionAffichageNote* f) {
        EXPECT_FALSE(f->CBAfficherColonnesSS->isVisible());
        EXPECT_TRUE(f->CBAfficherNombreNotes->Checked());
        EXPECT_TRUE(f->RBAfficherNbNotesSupMoyenneClasse->isChecked());
        EXPECT_FALSE(f->RBAfficherNbNotesSupDix->isChecked());
        test::SauverImage(f, "options-affichage-notes");
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    }};
    AfficherOptionsAffichageNotes(false);
    InitialiserOptionsAffichageNotes();
    EXPECT_EQ(LireOA(), (EtatOA{true, false, false, false, true}));
}

} // namespace
} // namespace essai
