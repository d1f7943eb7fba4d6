#pragma once
// The school-life list in the real program on the demonstration base, for the tests of the list and
// of its printout: what the screen keeps for the program's run given back, the list opened on a
// school week by its button, a class chosen in its pick list with the mouse.
#include <QTest>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "GardeModesPages.h"
#include "SemainesDemoEssai.h"
#include "controls/EtatFenetre.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/ListeSelection.h"
#include "foundation/LongSet.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/FicheListeAbsRet.h"
#include "schoollife/absence/LignesAbsRet.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/PagesAbsence.h"
#include "tables/structure/TvlClasses.h"
#include "dialogs/EtatVieScolaire.h"

namespace tvl::essai_demo {

// What the screen keeps for the program's run beside the shared school-life state.
struct GardeListeAbsRet {
    ::essai::GardeEtatGrilleAbsences etatGrille;
    ::essai::GardeCrochet<std::vector<uint32_t>> regimes{RegimesChoisisAbsRet()};
    const std::vector<uint32_t> classes = SelectionRessources[kVueRessourceClasses].OrdreSelection();
    std::vector<uint32_t> filtre, memorisees;
    GardeListeAbsRet() {
        for (uint32_t i = 1; i <= FiltreClassesGrilleAbsRet().Nombre; ++i) filtre.push_back(FiltreClassesGrilleAbsRet()[i]);
        for (uint32_t i = 1; i <= SelectionClassesMemorisee.Nombre; ++i) memorisees.push_back(SelectionClassesMemorisee[i]);
    }
    ~GardeListeAbsRet() {
        SelectionRessources[kVueRessourceClasses].Definir(classes);
        LongSetVider(FiltreClassesGrilleAbsRet());
        for (uint32_t c : filtre) LongSetAjouter(c, FiltreClassesGrilleAbsRet());
        LongSetVider(SelectionClassesMemorisee);
        for (uint32_t c : memorisees) LongSetAjouter(c, SelectionClassesMemorisee);
    }
};

class ListeAbsRetSurDemo : public FenetreSurDemo {
public:
    GardeListeAbsRet garde_;
    int32_t semaine_ = 0;

    TFicheListeAbsRet* Fiche() { return FicheListeAbsRet(); }
    TVyxStringList* Liste() { return Fiche()->ListeAbsRet->Liste; }

    // The attendance tab, the week as the school-life range, then the list by its button (a
    // teacher, who sees no button, by the page's switch).
    void OuvrirListe() {
        semaine_ = ::essai_demo::SemaineDeClasseDemo(3);
        ASSERT_GT(semaine_, 0);
        VieScolaire.Semaines.Vider();
        VieScolaire.Semaines.Ajouter(semaine_);
        DefinirPeriodeVieScolaireSemaines(semaine_, semaine_);
        ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
        if (ModeCourantAbsences() != kModeListeAbsencesEleve) {
            QWidget* b = BoutonModeAbsences(kModeListeAbsencesEleve);
            if (b && b->isVisible()) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
            else SelectionnerModeAbsences(kModeListeAbsencesEleve);
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_EQ(ModeCourantAbsences(), kModeListeAbsencesEleve);
        ASSERT_NE(Fiche(), nullptr);
        ASSERT_TRUE(ListeAbsRetAncree());
    }
    // The class pick list: everything unticked, the class ticked with the mouse, Valider.
    void ChoisirClasse(const std::string& nom) {
        int ouvertures = 0;
        {
            test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* d) {
                ++ouvertures;
                QTest::mouseClick(d->BtnDecocher, Qt::LeftButton);
                TVyxStringList* l = d->ListeSelection->Liste;
                for (int row = l->FixedRows(); row < l->RowCount(); ++row) {
                    if (!AllerALaLigneListeSelection(l, TListCoord{0, row}) || LigneListe().Libelle.Texte() != nom) continue;
                    const vcl::TRect c = l->CalculerRectangleCellule(1, row);
                    QTest::mouseClick(l->Controle(), Qt::LeftButton, {}, QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
                    break;
                }
                QTest::mouseClick(d->BtnValider, Qt::LeftButton);
            });
            QTest::mouseClick(Fiche()->BtnSelectionClasses, Qt::LeftButton, {}, QPoint(9, 7));
            essai_coquille::TournerJusquAOisivete();
        }
        ASSERT_EQ(ouvertures, 1);
        ASSERT_EQ(SelectionRessources[kVueRessourceClasses].Nombre(), 1u) << nom;
    }
};

} // namespace tvl::essai_demo
