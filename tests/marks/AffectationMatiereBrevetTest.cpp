// The subjects of a national-exam discipline, ticked with the mouse on the averages' school: the
// ticked ones go under the discipline, the unticked one that was there gets a reference subject of
// its own named after it; a pupil without membership of the class gives an empty list; cancelling
// changes nothing. The base is written and read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "EcoleMoyennes.h"
#include "EcoleMoyennesDisque.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/ResultatsPourEcrans.h"
#include "dialogs/ElementsDialogue.h"
#include "marks/examens/EcnAffectationMatiereBrevet.h"
#include "recordstore/Stockage.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"

namespace essai {
namespace {

class AffectationBrevet : public EcoleDesMoyennes {
protected:
    GardeCrochet<ResultatsPourEcrans> resultats_{ResultatsEcrans};
    int recalculs = 0;
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        SelectionRessources.Genre = 1;
        SelectionRessources[kVueRessourceClasses].Remplacer(classe);
        ResultatsEcrans.ActualiserSaisieFicheBrevet = [this] { ++recalculs; };
        EcransAncres.FicheBrevet = true;
    }
    void TearDown() override {
        EcransAncres.FicheBrevet = false;
        SelectionRessources.Reinitialiser();
        FinaliserAffectationMatiereBrevet();
        EcoleDesMoyennes::TearDown();
    }
    static uint32_t MetaDe(const std::string& libelle) {
        TPositionSauvee p(UniteMatieres().Table());
        for (bool ok = StockageAllerAuPremier(UniteMatieres().Table(), 1); ok; ok = StockageAllerAuSuivant(UniteMatieres().Table(), 1))
            if (MatiereCourante().Libelle.Texte() == libelle) return MatiereCourante().MetaMatiere;
        return 0xFFFFFFFF;
    }
    static std::string NomMeta(uint32_t meta) {
        TPositionSauvee p(UniteMetaMatieres().Table());
        return StockageAllerAuRecord(UniteMetaMatieres().Table(), meta) ? MetaMatiereCourante().Nom.Texte() : "?";
    }
    // Opens the dialog for the discipline and plays the clicks on the rows (from 1), then a button.
    std::vector<std::string> Jouer(uint32_t meta, const std::vector<int>& clics, bool valider) {
        std::vector<std::string> lignes;
        test::Repondeur<TFicheAffectationMatiereBrevet> r([&](TFicheAffectationMatiereBrevet* f) {
            QApplication::processEvents();
            for (const LigneAffectationMatiereBrevet& l : f->Lignes) lignes.push_back((l.Coche ? "x " : "  ") + l.Libelle);
            auto* liste = f->ListeTroisieme;
            for (int ligne : clics) {
                vcl::TRect rc;
                liste->RectangleCellule(1, ligne, rc);
                QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, QPoint((rc.Left + rc.Right) / 2, (rc.Top + rc.Bottom) / 2));
                QApplication::processEvents();
            }
            test::SauverImage(f, valider ? "AffectationMatiereBrevet" : "AffectationMatiereBrevetAnnulee");
            QTest::mouseClick(valider ? static_cast<QWidget*>(f->BoutonValider) : f->BoutonAnnuler, Qt::LeftButton);
        });
        OuvrirAffectationMatiereBrevet(meta, 0);
        return lignes;
    }
};

TEST_F(AffectationBrevet, CochesDeplaceesEtNouvelleReferencePuisRelecture) {
    SelectionRessources[kVueRessourceEleves].Remplacer(A);
    // cancelling first: the ticks played change nothing
    EXPECT_EQ(Jouer(metaFR, {2, 3}, false), (std::vector<std::string>{"x Francais", "  Latin", "  Maths"}));
    EXPECT_EQ(MetaDe("Maths"), metaMA);
    EXPECT_EQ(recalculs, 0);

    // Maths ticked, French unticked: Maths goes under the discipline, French gets its own reference
    // subject, named after it and the ident it receives; Latin stays where it was.
    const uint32_t prochain = UniteMetaMatieres().Compteur() + 1;
    EXPECT_EQ(Jouer(metaFR, {3, 1}, true).size(), 3u);
    EXPECT_EQ(MetaDe("Maths"), metaFR);
    EXPECT_EQ(MetaDe("Latin"), metaLAT);
    const uint32_t propre = MetaDe("Francais");
    ASSERT_NE(propre, metaFR);
    EXPECT_EQ(NomMeta(propre), "Francais_" + std::to_string(prochain));
    EXPECT_EQ(recalculs, 1);

    // Validating again with Maths already there still asks the sheet to recompute.
    EXPECT_EQ(Jouer(metaFR, {}, true), (std::vector<std::string>{"  Francais", "  Latin", "x Maths"}));
    EXPECT_EQ(MetaDe("Maths"), metaFR);
    EXPECT_EQ(recalculs, 2);

    RelectureEcole relue;
    ASSERT_TRUE(relue.EcrireEtRelire());
    EXPECT_EQ(MetaDe("Maths"), metaFR);
    EXPECT_EQ(NomMeta(MetaDe("Francais")), "Francais_" + std::to_string(prochain));
    FermerBase();
}

// A label of 30 characters leaves no room for the number: the new name is the label alone. A pupil
// without membership of the class gives an empty list, and validating changes nothing.
TEST_F(AffectationBrevet, LibelleLongEtEleveHorsClasse) {
    const std::string long30(30, 'L');
    ASSERT_TRUE(StockageAllerAuRecord(UniteMatieres().Table(), francais));
    ASSERT_TRUE(ModifierLibelleMatiere(long30));
    SelectionRessources[kVueRessourceEleves].Remplacer(A);
    // rows by label: Latin, then the long one
    EXPECT_EQ(Jouer(metaFR, {2}, true)[1], "x " + long30);
    EXPECT_EQ(NomMeta(MetaDe(long30)), long30);

    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("SANSCLASSE");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    SelectionRessources[kVueRessourceEleves].Remplacer(NumeroCourant(UniteEleves()));
    const uint32_t metas = UniteMetaMatieres().Compter();
    EXPECT_TRUE(Jouer(metaMA, {1}, true).empty());
    EXPECT_EQ(UniteMetaMatieres().Compter(), metas);
    EXPECT_EQ(MetaDe("Maths"), metaMA);
}

} // namespace
} // namespace essai
