// The address-format dialog of the letters as a user drives it with the mouse and the keyboard: the
// default country chosen among the countries of the base (any case), "always" storing none, a name
// of no country refused, cancelling changing nothing; and the rule the letters apply with it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>

#include "communication/letters/FormatAdresses.h"
#include "communication/mailmerge/ChoixPublipostage.h"
#include "controls/Ecran.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlPays.h"

namespace tvl {
namespace {

class FormatAdresses_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        for (const char* nom : {"France", "Belgique", "Suisse"})
            ASSERT_TRUE(CreerPays(std::string(nom, 2), nom, std::string(nom) + "-nationalite"));
        france = PaysIdentDeNom("France");
        belgique = PaysIdentDeNom("Belgique");
        ASSERT_NE(france, 0u);
        ASSERT_NE(belgique, 0u);
        avant_ = PaysParDefautLettres;
    }
    void TearDown() override {
        PaysParDefautLettres = avant_;
        essai::RendreBase();
    }
    // The dialog as the editor's button opens it, answered by the script; what it showed on opening.
    struct Ouverture {
        bool toujours = false, comboActif = false;
        QString texte;
    };
    Ouverture Parametrer(const std::function<void(TFicheParametrageLettreType*)>& script, const std::string& image,
                         bool* valide = nullptr) {
        Ouverture o;
        test::Repondeur<TFicheParametrageLettreType> r([&](TFicheParametrageLettreType* f) {
            o.toujours = f->RBTjrsPreciserPays->isChecked();
            o.comboActif = f->ComboBoxPays->isEnabled();
            o.texte = f->ComboBoxPays->currentText();
            test::SauverImage(f, image);
            script(f);
        });
        const bool v = ParametrerPaysParDefautLettres();
        if (valide) *valide = v;
        return o;
    }
    static void Taper(TFicheParametrageLettreType* f, const char* texte) {
        QLineEdit* saisie = f->ComboBoxPays->lineEdit();
        saisie->setFocus();
        QTest::keyClick(saisie, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(saisie, texte);
    }
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, 10)); }
    uint32_t france = 0, belgique = 0, avant_ = 0;
};

// Typed in another case, the country is found and kept by its ident; reopened, the dialog shows it
// chosen. "Always" stores 0 and reopens with the combo off showing the "no default" text.
TEST_F(FormatAdresses_, ChoisirPuisToujours) {
    PaysParDefautLettres = 0;
    bool valide = false;
    Ouverture o = Parametrer(
        [](TFicheParametrageLettreType* f) {
            Cliquer(f->BRPreciserPaysSiDiferent);
            EXPECT_TRUE(f->ComboBoxPays->isEnabled());
            // the "no default" text stays until typed over, and names no country
            EXPECT_EQ(f->ComboBoxPays->currentText(), vcl::AnsiToQString(TraduireCle("EcnParametrageLettreTypePaysParDefaut")));
            EXPECT_FALSE(f->BtnValider->isEnabled());
            Taper(f, "belgique");
            EXPECT_TRUE(f->BtnValider->isEnabled());
            test::SauverImage(f, "format-adresses-belgique-saisie");
            Cliquer(f->BtnValider);
        },
        "format-adresses-ouvert-sans-pays", &valide);
    EXPECT_TRUE(o.toujours);
    EXPECT_FALSE(o.comboActif);
    EXPECT_EQ(o.texte, vcl::AnsiToQString(TraduireCle("EcnParametrageLettreTypePaysParDefaut")));
    EXPECT_TRUE(valide);
    EXPECT_EQ(PaysParDefautLettres, belgique);
    // the combo completes a name typed in another case; the conversion itself ignores case too
    EXPECT_EQ(IdentPaysParDefaut("BELGIQUE"), belgique);
    EXPECT_EQ(IdentPaysParDefaut("Atlantide"), 0u);

    o = Parametrer(
        [](TFicheParametrageLettreType* f) {
            f->RBTjrsPreciserPays->setFocus();
            QTest::keyClick(f->RBTjrsPreciserPays, Qt::Key_Space);
            EXPECT_FALSE(f->ComboBoxPays->isEnabled());
            Cliquer(f->BtnValider);
        },
        "format-adresses-ouvert-belgique", &valide);
    EXPECT_FALSE(o.toujours);
    EXPECT_TRUE(o.comboActif);
    EXPECT_EQ(o.texte, "Belgique");
    EXPECT_TRUE(valide);
    EXPECT_EQ(PaysParDefautLettres, 0u) << "always: no default country";

    o = Parametrer([](TFicheParametrageLettreType* f) { QTest::keyClick(f, Qt::Key_Escape); }, "format-adresses-ouvert-toujours");
    EXPECT_TRUE(o.toujours);
    EXPECT_FALSE(o.comboActif);
}

// A name of no country cannot be validated, neither by the button nor by the keyboard; cancelling by
// the button or by Escape leaves the stored country as it was.
TEST_F(FormatAdresses_, AnnulerOuPaysInconnuNeChangentRien) {
    struct Cas {
        const char* nom;
        std::function<void(TFicheParametrageLettreType*)> script;
    } cas[] = {
        {"unknown country, Valider clicked, then Escape",
         [](TFicheParametrageLettreType* f) {
             Taper(f, "Atlantide");
             EXPECT_FALSE(f->BtnValider->isEnabled());
             Cliquer(f->BtnValider);
             EXPECT_TRUE(f->isVisible());
             QTest::keyClick(f->ComboBoxPays->lineEdit(), Qt::Key_Escape);
         }},
        {"another country, then Annuler",
         [](TFicheParametrageLettreType* f) {
             Taper(f, "Suisse");
             EXPECT_TRUE(f->BtnValider->isEnabled());
             Cliquer(f->BtnAnnuler);
         }},
        {"always, then Escape",
         [](TFicheParametrageLettreType* f) {
             Cliquer(f->RBTjrsPreciserPays);
             QTest::keyClick(f, Qt::Key_Escape);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        PaysParDefautLettres = france;
        bool valide = true;
        const Ouverture o = Parametrer(c.script, "format-adresses-annule", &valide);
        EXPECT_FALSE(o.toujours);
        EXPECT_EQ(o.texte, "France");
        EXPECT_FALSE(valide);
        EXPECT_EQ(PaysParDefautLettres, france);
    }
}

// A stored country deleted since reads as none: the dialog opens on "always".
TEST_F(FormatAdresses_, UnPaysDisparuVautAucun) {
    ASSERT_TRUE(PaysTrouverParNom("Suisse"));
    PaysParDefautLettres = PaysCourant().Ident;
    SupprimerPays();
    EXPECT_EQ(NomPaysParDefaut(PaysParDefautLettres), "");
    EXPECT_TRUE(PaysResponsableAEcrire("Suisse"));
    const Ouverture o = Parametrer([](TFicheParametrageLettreType* f) { Cliquer(f->BtnAnnuler); }, "format-adresses-disparu");
    EXPECT_TRUE(o.toujours);
}

// The name form of the dialog: validated, the name typed or nothing for "always"; cancelled, the
// former name.
TEST_F(FormatAdresses_, LeNomRendu) {
    struct Cas {
        const char* nom;
        QString avant;
        std::function<void(TFicheParametrageLettreType*)> script;
        QString apres;
    } cas[] = {
        {"validated", "France", [](TFicheParametrageLettreType* f) { Taper(f, "Belgique"); Cliquer(f->BtnValider); }, "Belgique"},
        {"always", "France", [](TFicheParametrageLettreType* f) { Cliquer(f->RBTjrsPreciserPays); Cliquer(f->BtnValider); }, ""},
        {"cancelled", "France", [](TFicheParametrageLettreType* f) { Taper(f, "Belgique"); Cliquer(f->BtnAnnuler); }, "France"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        test::Repondeur<TFicheParametrageLettreType> r([&](TFicheParametrageLettreType* f) { c.script(f); });
        QString pays = c.avant;
        ParametrerFormatAdresses(pays);
        EXPECT_EQ(pays, c.apres);
    }
}

// The guardian's country in letters: left out only when it is exactly the default country's name.
TEST_F(FormatAdresses_, LePaysDuResponsableEcritSIlDiffere) {
    struct Cas {
        const char* nom;
        bool avecDefaut;
        QString paysResponsable;
        bool ecrit;
    } cas[] = {
        {"same country", true, "France", false},
        {"another country", true, "Belgique", true},
        {"same name in another case", true, "FRANCE", true},
        {"no country given", true, "", true},
        {"no default country", false, "France", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        PaysParDefautLettres = c.avecDefaut ? france : 0;
        EXPECT_EQ(PaysResponsableAEcrire(c.paysResponsable), c.ecrit);
    }
}

} // namespace
} // namespace tvl
