// The punishment entry window in the running program on the demonstration base: the administrator
// gives two selected detentions a duration and a place with the keyboard; the base saved and opened
// again keeps both on each.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "app/FicheMenus.h"
#include "controls/LiensCoquille.h"
#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/FicheSaisiePunition.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {
namespace {

// Fixture for the entry window outside its usual page: the test supplies the punishment lines and
// the host widget itself. Both are members, so they outlive the test body and are still there when
// TearDown undoes the global registrations.
class SaisiePunitionDemo : public essai_demo::FenetreSurDemo {
public:
    LignesPunitionsEcran lignes;
    std::unique_ptr<QWidget> hote;

    // Runs after a failed ASSERT too, so it repeats the closing and freeing the test body does on
    // success. The window is closed before its host is destroyed, and the global pointer to
    // `lignes` is withdrawn before that member dies.
    void TearDown() override {
        FermerFicheSaisiePunition();
        LibererFichesOuvertes();
        hote.reset();
        LibererLignesPunitions();
        DesignerLignesPunitions(nullptr);
        essai_demo::FenetreSurDemo::TearDown();
    }
    // `item` counts from 0: Home goes to the first row, then Down is pressed `item` times, so 2
    // lands on the third row. Return in the open popup counts as a user's choice and emits
    // activated, which setCurrentIndex would not.
    static void Choisir(QComboBox* combo, int item) {
        combo->setFocus();
        combo->showPopup();
        QApplication::processEvents();
        QTest::keyClick(combo->view(), Qt::Key_Home);
        for (int i = 0; i < item; ++i) QTest::keyClick(combo->view(), Qt::Key_Down);
        QTest::keyClick(combo->view(), Qt::Key_Return);
        QApplication::processEvents();
    }
};

TEST_F(SaisiePunitionDemo, UnChangementEcritSurDeuxPunitionsResteApresEnregistrement) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1200, 800));
    // Defaults are made only where the base has none; without a detention nature the records below
    // would get nature 0.
    if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
    if (LieuxDossierNombre() == 0) LieuxDossierCreerParDefaut();
    std::vector<uint32_t> eleves;
    ParcourirNumeros(UniteEleves().Table(), [&] {
        eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        // Returning true ends the walk at the second pupil.
        return eleves.size() == 2;
    });
    ASSERT_EQ(eleves.size(), 2u);
    std::vector<uint32_t> punitions;
    for (uint32_t eleve : eleves) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
        r.DateDemande = LireCalendrier().PremierJour + 30;
        // Starts at 60 so that the 90 expected at the end can only come from the window.
        r.Duree = 60;
        ASSERT_TRUE(PunitionCreer(r, false));
        // The number is that of the current record, so it is read straight after the creation.
        punitions.push_back(StockageNumeroRecordCourant(UnitePunitions().Table()));
    }

    DesignerLignesPunitions(&lignes);
    ConstruireLignesPunitionsEleves({{eleves[0], 0}, {eleves[1], 0}});
    hote = std::make_unique<QWidget>();
    hote->resize(440, 640);
    hote->show();
    CreerFicheSaisiePunition(1, false, hote.get(),
                             {kListePunitions, [] {},
                              [&](LignePunition& l) {
                                  const auto o = LignePunitionDe(punitions[0]);
                                  if (o) l = *o;
                                  return o.has_value();
                              }});
    LongSet selection{};
    LongSetInitialiser(selection);
    for (uint32_t p : punitions) LongSetAjouter(p, selection);
    AfficherSaisiePunitions(*LignePunitionDe(punitions[0]), selection, CalculerChampsCommunsPunitions(selection));
    LongSetLiberer(selection);
    TFicheSaisiePunition* fiche = FicheSaisiePunition();
    ASSERT_NE(fiche, nullptr);
    ASSERT_FALSE(PanneauSaisiePunition()->isHidden());
    // Row 1 must exist, both for the key presses and for reading Lieux[1].
    ASSERT_GT(fiche->Lieux.size(), 1u);
    Choisir(fiche->CBDuree, 2);
    Choisir(fiche->CBLieu, 1);
    // Read before the window closes, since the list belongs to it.
    const uint32_t lieu = fiche->Lieux[1];
    FermerFicheSaisiePunition();
    LibererLignesPunitions();
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);

    ASSERT_TRUE(connexion_->Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    for (uint32_t p : punitions) {
        SCOPED_TRACE(p);
        const auto r = LireEnregistrement<Punition>(p);
        ASSERT_TRUE(r.has_value());
        // Row 2 of the duration list, replacing the initial 60.
        EXPECT_EQ(r->Duree, 90);
        EXPECT_EQ(r->Lieu, lieu);
    }
}

} // namespace
} // namespace tvl
