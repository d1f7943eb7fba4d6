// The scheduled detentions and community work (view 3 of the punishments page) in the real program on
// the demonstration base, the supervisor logged in through the login window: the view reached by the
// discipline tab and the page's third button lists today's detentions; the hour of one, double-clicked
// and answered with the mouse, is refused where the pupil already has his other detention that day;
// answered with the keys, a free hour is written; the base saved and opened again holds it.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "PunitionsEssai.h"
#include "app/FicheMenus.h"
#include "controls/Ecran.h"
#include "dialogs/FicheSelection.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/ListePunitionsProgrammees.h"
#include "schoollife/discipline/PagePunitions.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {
namespace {

class PunitionsProgrammeesDemo : public essai_demo::PunitionsSurDemo {
public:
    ::essai::GardeCrochet<uint8_t> blocsProgrammees_{BlocsListePunitionProg};

    // A detention of the pupil scheduled today at that line of the hours; its Ident.
    static uint32_t Programmer(uint32_t eleve, int32_t ligne) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
        r.DateDemande = Aujourdhui();
        r.DateExecution = Aujourdhui();
        r.PlaceExecution = ligne;
        r.Duree = 60;
        EXPECT_TRUE(PunitionCreer(r, false));
        return PunitionCourante().Ident;
    }
    static std::optional<Punition> ParIdent(uint32_t ident) {
        for (const Punition& p : Punitions())
            if (p.Ident == ident) return p;
        return std::nullopt;
    }
    static uint32_t Numero(uint32_t ident) {
        uint32_t n = 0;
        ParcourirNumeros(UnitePunitions().Table(), [&] {
            if (PunitionCourante().Ident == ident) n = StockageNumeroRecordCourant(UnitePunitions().Table());
            return n != 0;
        });
        return n;
    }
    static QPoint CelluleProgrammee(const std::string& colonne, uint32_t punition) {
        auto* l = FicheAffListePunitionProg()->ListePunitionsProg->Liste;
        const int rangee = int(PositionLignePunition(punition)) + l->FixedRows() - 1;
        return Milieu(l->CalculerRectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, rangee));
    }
    // The hour cell double-clicked, the hours' pick list answered by `repondre`.
    static void EditerHeure(uint32_t punition, const std::function<void(TFicheSelection*)>& repondre) {
        QWidget* liste = FicheAffListePunitionProg()->ListePunitionsProg->Liste->Controle();
        QTest::mouseClick(liste, Qt::LeftButton, {}, CelluleProgrammee("ColNomEleve", punition));
        essai_coquille::TournerJusquAOisivete();
        test::Repondeur<TFicheSelection> r(repondre);
        QTest::mouseDClick(liste, Qt::LeftButton, {}, CelluleProgrammee("ColHeureExecution", punition));
        essai_coquille::TournerJusquAOisivete();
    }
};

TEST_F(PunitionsProgrammeesDemo, AdministrateurChangeLHeureEnPlace) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1400, 800));
    PreparerParametres();
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_FALSE(eleves.empty());
    // the pupil's two detentions today, on the second and the fourth lines
    const uint32_t deplacee = Programmer(eleves[0], 2), autre = Programmer(eleves[0], 4);
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVuePunitionsProgrammees));
    TFicheAffListePunitionProg* v = FicheAffListePunitionProg();
    ASSERT_NE(v, nullptr);
    const uint32_t numero = Numero(deplacee), numeroAutre = Numero(autre);
    ASSERT_NE(PositionLignePunition(numero), 0u);
    ASSERT_NE(PositionLignePunition(numeroAutre), 0u);

    // the mouse on the fourth line: refused, the old hour kept
    messages.clear();
    ASSERT_NO_FATAL_FAILURE(EditerHeure(numero, [](TFicheSelection* d) {
        TVyxStringList* l = d->ListeSelection->Liste;
        vcl::TRect r;
        l->RectangleCellule(0, l->FixedRows() + 3, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, Milieu(r));
        QTest::mouseClick(d->BoutonValider, Qt::LeftButton, {}, d->BoutonValider->rect().center());
    }));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(TraduireCle("EcnSaisiePunitionModificationImpossiblePourEleve"), 0), 0u) << messages[0];
    EXPECT_EQ(ParIdent(deplacee)->PlaceExecution, 2);

    // the keys on the third line: Home, Down twice, then Valider
    messages.clear();
    ASSERT_NO_FATAL_FAILURE(EditerHeure(numero, [](TFicheSelection* d) {
        QWidget* l = d->ListeSelection->Liste->Controle();
        l->setFocus();
        QTest::keyClick(l, Qt::Key_Home);
        QTest::keyClick(l, Qt::Key_Down);
        QTest::keyClick(l, Qt::Key_Down);
        QTest::mouseClick(d->BoutonValider, Qt::LeftButton, {}, d->BoutonValider->rect().center());
    }));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(ParIdent(deplacee)->PlaceExecution, 3);
    EXPECT_EQ(int32_t(LignePunitionDe(numero)->Heure), 3) << "the row follows";
    test::SauverImage(f, "demo-punitions-programmees-administrateur");

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_TRUE(connexion_->Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    const auto relue = ParIdent(deplacee), relueAutre = ParIdent(autre);
    ASSERT_TRUE(relue && relueAutre);
    EXPECT_EQ(relue->PlaceExecution, 3);
    EXPECT_EQ(relue->DateExecution, Aujourdhui());
    EXPECT_EQ(relueAutre->PlaceExecution, 4);
}

} // namespace
} // namespace tvl
