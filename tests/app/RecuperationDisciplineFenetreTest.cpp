// The debug menu's recovery of the punishments and sanctions: in the running program, the file
// chosen in the open dialog is another copy of the base, and what this base lost comes back.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "Boucle.h"
#include "FenetreEssai.h"
#include "UtilisateursEssai.h"
#include "app/FicheMenus.h"
#include "basefile/CreationBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/RegistreCoquille.h"
#include "foundation/DateHeure.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {
namespace {

// The members are destroyed before the base class part, in reverse order: the temporary folder
// goes first with the bases saved in it, then the login, and the window last.
class RecuperationDisciplineFenetre : public essai_coquille::FenetreEssai {
public:
    ::essai::ConnexionEssai connexion_;
    QTemporaryDir dossier;
};

TEST_F(RecuperationDisciplineFenetre, LeMenuDeDebogageRameneLesPunitionsPerdues) {
    ASSERT_TRUE(connexion_.Connecter(::essai::kSuperviseur));
    OuvrirFenetre(1280, 760);
    ASSERT_NO_FATAL_FAILURE(NouvelleBase(dossier.filePath("College.TVL").toStdString()));
    ASSERT_TRUE(CreerEleve("DURAND", "Eva", 0, 39000));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    // p is kept to the end of the test, where the recovered record is compared with its date.
    Punition p;
    PunitionVider(p);
    p.Eleve = eleve;
    p.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
    // Counted from the base's first day, so the date follows the new base: a first day of 46000
    // gives 46003.
    p.DateDemande = ParametresBases[0].PremierJour + 3;
    ASSERT_TRUE(PunitionCreer(p, false));
    EnregistrerBase(0);
    const std::string copie = dossier.filePath("Copie.TVL").toStdString();
    // The copy must be written while the punishment still exists; after the deletion below there
    // would be nothing in it to bring back.
    ASSERT_TRUE(EnregistrerFichierBase(copie, true));
    PunitionsSupprimerToutes();
    // Zero here means that the single punishment counted at the end can only come from the copy.
    ASSERT_EQ(PunitionsNombre(), 0u);

    bool choisi = false;
    // Set up before the click that opens the dialog. The lambda holds choisi and copie by
    // reference, and both are declared earlier, so they outlive it.
    test::Repondeur<QFileDialog> choix([&](QFileDialog* d) {
        choisi = true;
        test::ChoisirFichier(d, QString::fromStdString(copie));
    });
    QMenu* debogage = OuvrirMenu(kMenuDebogage);
    ASSERT_NE(debogage, nullptr);
    QAction* recuperer = FicheMenus()->Action("CmdDebugRecupPunitionSanction");
    ASSERT_NE(recuperer, nullptr);
    ASSERT_TRUE(recuperer->isVisible() && recuperer->isEnabled());
    // The literal is cut after \xA9 because a hexadecimal escape takes every hex digit that
    // follows, and the "c" of the next word is one.
    EXPECT_EQ(recuperer->text().toStdString(), "R\xC3\xA9" "cup\xC3\xA9rer les punitions et sanctions");
    QTest::mouseClick(debogage, Qt::LeftButton, {}, debogage->actionGeometry(recuperer).center());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(choisi);
    // Exactly one: 0 would mean nothing was recovered, 2 that the record was made twice.
    ASSERT_EQ(PunitionsNombre(), 1u);
    ASSERT_TRUE(StockageAllerAuPremier(UnitePunitions().Table(), 1));
    EXPECT_EQ(PunitionCourante().Eleve, eleve);
    EXPECT_EQ(PunitionCourante().DateDemande, p.DateDemande);
}

} // namespace
} // namespace tvl
