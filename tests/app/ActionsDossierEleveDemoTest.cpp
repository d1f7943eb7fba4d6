// A communication of a pupil file edited in place in the running program on the demonstration base:
// the supervisor clicks the Latin group, its pupils' files, the first pupil, then the files tab; a
// double click on the communication's comment cell opens the text entry, typed with the keys, then
// one on its date cell opens the date field, typed too; the base saved and opened again holds both,
// the contact's time of day kept.
#include <gtest/gtest.h>

#include <algorithm>

#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <string>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "FicheEleveDemoEssai.h"
#include "app/FicheMenus.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/OngletsVeto.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "foundation/DateHeure.h"
#include "people/DonneeGroupe.h"
#include "people/FicheDonnees.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/LignesDossier.h"
#include "schoollife/discipline/VueDossierEleve.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"

namespace tvl {
namespace {

class ActionsDossierEleveDemo : public essai_demo::FenetreSurDemo {
public:
    // A point of a cell of the view's row for that item.
    static QPoint Cellule(TFicheAffichageInfosEleveDossier* v, uint32_t element, const char* colonne) {
        auto* l = v->ListeDossierEleve->Liste;
        for (uint32_t p = 1; p <= LignesDossierNombre(); ++p) {
            const auto ligne = LigneDossierALaPosition(p);
            if (!ligne || ligne->NumeroElement != element)
                continue;
            const int col = l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1;
            const int rang = int(p) + l->FixedRows() - 1;
            vcl::TRect r;
            l->RectangleCellule(col, rang, r);
            if (r.Empty()) {
                // scrolled away (column widths or rows an earlier test left): a user scrolls first
                l->EcrirePremiereColVisible(std::max(col, l->FixedCols()));
                l->EcrirePremiereLigneVisible(rang);
                l->RectangleCellule(col, rang, r);
            }
            if (r.Empty()) {
                ADD_FAILURE() << "cell " << colonne << " of item " << element << " stays hidden";
                return QPoint(-1, -1);
            }
            // near its left edge: the comment's column runs past the tab's width
            return QPoint(r.Left + 8, (r.Top + r.Bottom) / 2);
        }
        ADD_FAILURE() << "no cell " << colonne << " for item " << element;
        return QPoint(-1, -1);
    }
    // The loop run until the condition holds, five seconds at most.
    static bool Attendre(const std::function<bool()>& condition) {
        for (int i = 0; i < 500 && !condition(); ++i)
            QTest::qWait(10);
        return condition();
    }
    // The communication holding that comment; none: 0.
    static uint32_t CommunicationDe(const std::string& texte) {
        TTableStockage* t = UniteCommunications().Table();
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
            if (CommunicationCourante().Texte.Texte() == texte)
                return StockageNumeroRecordCourant(t);
        return 0;
    }
};

TEST_F(ActionsDossierEleveDemo, CommunicationModifieeEnPlaceDansLOngletDesDossiers) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1920, 1000));
    uint32_t eleve = 0;
    TFicheAffichageInfosEleve* fiche = essai_demo::FicheDuPremierLatiniste(*this, eleve);
    ASSERT_NE(fiche, nullptr);
    ASSERT_NE(eleve, 0u);

    // the pupil's file holding one communication, a contact at half past two, both within the period
    // the group's display shows (whatever period an earlier test left chosen)
    double debut = 0, fin = 0;
    PeriodePanelElevesSelection(debut, fin, true);
    ASSERT_GT(std::floor(fin) - std::floor(debut), 10);
    const double jour = std::floor(debut) + 1, nouveauJour = jour + 9;
    ObjetDossier o;
    ObjetDossierVider(o);
    o.Libelle.Affecter("APPEL DE LA FAMILLE");
    o.Categorie = 2;
    ASSERT_TRUE(ObjetDossierCreer(o));
    Dossier d;
    DossierVider(d);
    d.Eleve = eleve;
    d.Categorie = 2;
    d.Objet = NumeroCourant(UniteObjetsDossier());
    d.Date = jour;
    ASSERT_TRUE(DossierCreer(d));
    const uint32_t dossier = NumeroCourant(UniteDossiers());
    Communication c;
    CommunicationVider(c);
    c.Eleve = eleve;
    c.Date = jour + 14.5 / 24;
    c.Nom.Affecter("M. le responsable");
    c.Texte.Affecter("Premier appel");
    ASSERT_TRUE(CommunicationCreer(c));
    ElementDossier el;
    ElementDossierVider(el);
    el.Dossier = dossier;
    el.Genre = kElementCommunication;
    el.Enregistrement = NumeroCourant(UniteCommunications());
    ASSERT_TRUE(ElementDossierCreer(el));
    const uint32_t element = NumeroCourant(UniteElementsDossier());

    ASSERT_TRUE(fiche->OngletVisible(kFicheSuivis));
    essai_demo::CliquerOngletFiche(fiche, kFicheSuivis);
    TFicheAffichageInfosEleveDossier* v = FicheDossiersEleve();
    ASSERT_NE(v, nullptr);
    QWidget* client = v->ListeDossierEleve->Liste->Client();
    // the entries opened over a cell take the keys of an active window
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));

    // the comment: everything selected, the new text typed, Enter
    bool tape = false;
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        TChampsSaisieTexte* t = ChampSaisieTexte.data();
        if (tape || !t || !t->isVisible())
            return;
        tape = true;
        QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(t, QString::fromLatin1("Appel du p"));
        // a key whose text no plain key gives
        QTest::sendKeyEvent(QTest::Click, t, Qt::Key_unknown, QString::fromUtf8("è"), Qt::NoModifier);
        QTest::keyClicks(t, QString::fromLatin1("re"));
        QTest::keyClick(t, Qt::Key_Return);
    });
    minuteur.start(5);
    QTest::mouseDClick(client, Qt::LeftButton, {}, Cellule(v, element, "ColCommentaire"));
    ASSERT_TRUE(Attendre([&] { return tape && (!ChampSaisieTexte || !ChampSaisieTexte->isVisible()); }))
        << "the text entry typed and closed";
    minuteur.stop();
    essai_coquille::TournerJusquAOisivete();

    // the date: typed in the field that opens over the cell
    tape = false;
    const QString dateTapee =
        QString::fromLatin1(FormaterDateHeure("dd/mm/yyyy", TDateTime(nouveauJour)).c_str());
    QTimer minuteurDate;
    QObject::connect(&minuteurDate, &QTimer::timeout, [&] {
        TChampsSaisieDate* t = ChampSaisieDate.data();
        if (tape || !t || !t->isVisible())
            return;
        tape = true;
        QTest::keyClicks(t, dateTapee);
        QTest::keyClick(t, Qt::Key_Return);
    });
    minuteurDate.start(5);
    QTest::mouseDClick(client, Qt::LeftButton, {}, Cellule(v, element, "ColDate"));
    ASSERT_TRUE(Attendre([&] { return tape && (!ChampSaisieDate || !ChampSaisieDate->isVisible()); }))
        << "the date field typed and closed";
    minuteurDate.stop();
    essai_coquille::TournerJusquAOisivete();

    const std::string attendu = "Appel du p\xE8re";
    bool vu = false;
    for (uint32_t p = 1; p <= LignesDossierNombre(); ++p)
        if (const auto ligne = LigneDossierALaPosition(p); ligne && ligne->NumeroElement == element) {
            vu = true;
            EXPECT_EQ(ligne->CommentaireElement.Texte(), attendu);
            EXPECT_EQ(ligne->Dates.Texte(), DateEnTexteCourt(TDateTime(nouveauJour)));
        }
    EXPECT_TRUE(vu) << "the row shows the communication";
    v->ListeDossierEleve->Invalidate();
    essai_coquille::TournerJusquAOisivete();
    test::SauverImage(f, "dossier-communication-en-place-administrateur");
    essai_demo::QuitterFicheEleve(fiche);

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_TRUE(connexion_->Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    const uint32_t relue = CommunicationDe(attendu);
    ASSERT_NE(relue, 0u) << "the comment in the base opened again";
    const auto lue = LireEnregistrement<Communication>(relue);
    ASSERT_TRUE(lue);
    EXPECT_NEAR(lue->Date, nouveauJour + 14.5 / 24, 1e-6) << "the new day, the contact's time of day kept";
    EXPECT_EQ(lue->Nom.Texte(), "M. le responsable");
    EXPECT_EQ(ElementsDossierCompterDe(kElementCommunication, relue), 1u);
}

} // namespace
} // namespace tvl
