// The whole way of two news items in the real program on the demonstration base, for a news editor
// made on the users screen: typed in the creation row, their body, signatory, audience (every class
// and group ticked in the chooser) and period set on the entry panel, a yes/no question and a list
// question, validated for publication; answered with the mouse on the answers screen; a level's
// answers deleted, a pupil of one of its classes and of one of its groups counted once; the yes/no
// item duplicated, then deleted; printed from the page; the base saved and opened again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ActualitesDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "SaisiesEnPlaceEssai.h"
#include "app/FicheMenus.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "marks/ReponsesInfo.h"
#include "objectdb/Traduction.h"
#include "tables/TvlChainesTexte.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/web/TvlRelationsInternet.h"
#include "web/FicheImpInternetActualite.h"
#include "web/ListeReponsesInternet.h"
#include "web/ReponsesInfosDiversesInternet.h"
#include "web/ResumeReponsesInfosDiverses.h"
#include "web/SaisiesInfosDiverses.h"
#include "web/SelectionInternetNiveau.h"

namespace tvl::essai_demo {
namespace {
namespace parcours_actualites_demo {

// Whole day number forty days after the first day of the base's calendar. The floor drops any time
// of day, so dates built from it, such as j - 1 and j + 30, can later be compared exactly with the
// stored ones. Nothing here depends on the clock of the machine.
double JourParcours() { return std::floor(LireCalendrier().PremierJour) + 40; }

// The click lands 8 pixels from the left edge, or in the middle of a widget narrower than 16: x is
// 8 for a width of 200 and 5 for a width of 10. A stretched check box reacts only near its
// indicator and label, so its centre could miss. A failed ASSERT leaves only this helper, hence
// the ASSERT_NO_FATAL_FAILURE around the calls.
void Clic(QWidget* w, Qt::KeyboardModifiers m = {}) {
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton, m, QPoint(std::min(8, w->width() / 2), w->height() / 2));
    essai_coquille::TournerJusquAOisivete();
}

// Select-all comes first so that the typed date replaces the old text instead of being added to
// it. Return ends the entry, and the event loop is run until idle so that whatever the panel does
// in response is finished before the next step.
void TaperDate(vcl::TDateTimePicker* d, double date) {
    d->setFocus();
    QTest::keyClick(d, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d, QString::fromStdString(DateEnTexteCourt(date)));
    QTest::keyClick(d, Qt::Key_Return);
    essai_coquille::TournerJusquAOisivete();
}

class ParcoursActualitesDemo : public PageActualitesDemoEssai {
public:
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    // Record numbers start at 1 in the scans below, so 0 stands for "not found yet" in all three.
    uint32_t classe = 0, groupe = 0, eleve = 0;

    // A pupil in a class and in a group today; the group given one when the base has none.
    void ChoisirEleveDeClasseEtDeGroupe() {
        // Two passes: first a pupil who already has both a class and a group on the day of the
        // test, and failing that a pupil of the first class with pupils, who is then put in a
        // group.
        const double j = JourParcours();
        TTableStockage* tc = UniteClasses().Table();
        for (uint32_t c = 1; tc && c <= StockageCapacite(tc) && eleve == 0; ++c) {
            if (!LireEnregistrement<Classe>(c)) continue;
            const std::vector<uint32_t> eleves = ElevesDeClasseEntreDates(c, j, j);
            TTableStockage* tr = UniteRelationsGroupeEleve().Table();
            for (uint32_t n = 1; tr && n <= StockageCapacite(tr) && eleve == 0; ++n) {
                const auto r = LireEnregistrement<RelationGroupeEleve>(n);
                // Both ends of the membership count: a relation is kept when DateDebut <= j <=
                // DateFin and its pupil is one of the class's pupils on that same day.
                if (!r || r->DateDebut > j || r->DateFin < j || std::find(eleves.begin(), eleves.end(), r->Eleve) == eleves.end()) continue;
                classe = c, groupe = r->Groupe, eleve = r->Eleve;
            }
            // Remembers the first class that has pupils as a fallback. A later class with a pupil
            // in a group still overwrites it at the match above.
            if (eleve == 0 && !eleves.empty() && classe == 0) classe = c;
        }
        if (eleve == 0 && classe != 0) {
            TTableStockage* tg = UniteGroupes().Table();
            for (uint32_t g = 1; tg && g <= StockageCapacite(tg) && groupe == 0; ++g)
                if (LireEnregistrement<Groupe>(g)) groupe = g;
            // front() has an element here, because classe was set only after the same query, for
            // the same day, returned a non-empty list.
            eleve = ElevesDeClasseEntreDates(classe, j, j).front();
            // The membership runs from day 0 to day 363 of the calendar, which covers the day of
            // the test, day 40.
            ASSERT_TRUE(GroupeAjouterEleve(eleve, groupe, LireCalendrier().PremierJour, LireCalendrier().PremierJour + 363));
        }
        ASSERT_NE(eleve, 0u);
        ASSERT_NE(groupe, 0u);
    }
    static TFicheAffInternetSaisiesInformationsDiverses* Panneau() { return FicheAffInternetSaisiesInformationsDiverses; }
    static uint32_t Numero(const std::string& titre) {
        // Goes from title to Ident, then makes that item the current record and reads its number.
        // The call therefore moves the current record of the news table as a side effect. An
        // unknown title gives 0.
        const auto i = Item(titre);
        return i && InformationDiversePlacerParIdent(i->Ident) ? InformationDiverseCouranteNumero() : 0;
    }
    // Body, signatory and audience typed on the entry panel: Tab from the body to the signatory,
    // Enter from it to the chooser, where everything is ticked.
    void SaisirCorpsEtPublic(const char* corps) {
        TFicheAffInternetSaisiesInformationsDiverses* p = Panneau();
        ASSERT_NE(p, nullptr);
        p->EditCorpsMessage->setFocus();
        QTest::mouseClick(p->EditCorpsMessage->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        // Typing only makes sense once the click has put the body into editing, so this stops the
        // test before the keys go nowhere.
        ASSERT_TRUE(SaisiesInfosDiversesCorpsEnEdition());
        QTest::keyClicks(p->EditCorpsMessage, QString::fromLatin1(corps));
        bool choisi = false;
        QTimer selection;
        // The key press further down opens windows that keep control until they are closed, so the
        // chooser has to be answered from a timer started beforehand. Each tick returns at once
        // until the chooser exists and is visible.
        QObject::connect(&selection, &QTimer::timeout, [&] {
            TFicheListeSelectionInternetNiveau* s = FicheListeSelectionInternetNiveau;
            if (choisi || !s || !s->isVisible()) return;
            // Set before the clicks, so that a tick arriving while they are handled cannot click a
            // second time.
            choisi = true;
            QTest::mouseClick(s->BtnCocher, Qt::LeftButton);
            QTest::mouseClick(s->BtnValider, Qt::LeftButton);
        });
        selection.start(10);
        // A single in-place entry is expected, the signatory, and it receives the given text. The
        // Tab is sent inside the callback so that the answer is ready when the entry opens.
        EXPECT_EQ(::essai::RepondreSaisies({"Le principal"}, [&] { QTest::keyClick(p->EditCorpsMessage, Qt::Key_Tab); }), 1);
        essai_coquille::TournerJusquAOisivete();
        selection.stop();
        EXPECT_TRUE(choisi);
    }
    // The period typed and the item validated for publication.
    void PoserPeriodeEtValider(double debut, double fin) {
        TFicheAffInternetSaisiesInformationsDiverses* p = Panneau();
        ASSERT_NO_FATAL_FAILURE(TaperDate(p->SaisieDateDebut, debut));
        ASSERT_NO_FATAL_FAILURE(TaperDate(p->SaisieDateFin, fin));
        // The panel is fetched again because the event loop has run since the first reading, and
        // the click must go to the panel that exists now.
        p = Panneau();
        ASSERT_TRUE(p->CheckBoxSeraPublie->isEnabled());
        ASSERT_NO_FATAL_FAILURE(Clic(p->CheckBoxSeraPublie));
    }
    static TFicheInternetReponsesInfosDiverses* Arbre() { return FicheInternetReponsesInfosDiverses; }
    // Finds the first tree line of a kind and returns its grid row, which is the index plus one
    // because row 0 is not a data row: index 4 gives row 5. A pupil number of 0 or an empty label
    // matches anything. The result is -1 when no line fits, which CliquerDans rejects.
    static int Rangee(int32_t genre, uint32_t eleveNumero = 0, const std::string& libelle = "") {
        for (size_t i = 0; i < Arbre()->Lignes.size(); ++i) {
            const LigneArbreReponsesInfo& l = Arbre()->Lignes[i];
            if (l.Ligne.Genre == genre && (eleveNumero == 0 || l.EleveNumero == eleveNumero) && (libelle.empty() || l.Libelle == libelle))
                return int(i) + 1;
        }
        return -1;
    }
    static void CliquerDans(TVyxCustomList* l, int col, int row, bool deux) {
        ASSERT_GE(row, 1);
        // Scrolls the row into view before its rectangle is asked for, keeping two rows above it
        // where possible: row 10 makes row 8 the first visible one, row 2 makes it row 1. Events
        // are processed next so that the rectangle reflects the new position.
        l->EcrirePremiereLigneVisible(std::max(1, row - 2));
        QApplication::processEvents();
        vcl::TRect r;
        l->RectangleCellule(col, row, r);
        const QPoint c((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        if (deux) QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, c);
        else QTest::mouseClick(l->Client(), Qt::LeftButton, {}, c);
        essai_coquille::TournerJusquAOisivete();
    }
    void OuvrirReponses(const std::string& titre) {
        ASSERT_NO_FATAL_FAILURE(Selectionner(titre));
        // The button is pressed only when coming from another mode. For the second item the
        // answers screen is already showing, and selecting the title is enough.
        if (ModeInfosDiverses() != kModeInfosDiversesReponses) {
            ASSERT_NO_FATAL_FAILURE(CliquerWidget(FicheAffichageInternetInfosDiverses()->BtnAfficherReponsesInfosDiverses));
        }
        ASSERT_EQ(ModeInfosDiverses(), kModeInfosDiversesReponses);
        ASSERT_NE(Arbre(), nullptr);
    }
    // The pupil's row under his class: the level holding him, then his class, opened with double
    // clicks on their labels.
    void DeplierJusquALEleve() {
        const std::string nomClasse = LireEnregistrement<Classe>(classe)->Nom.Texte();
        // Each round opens one row and then searches the lines afresh, since opening a row changes
        // them. With the level in row 1 and the class then appearing in row 3, round one opens row
        // 1, round two opens row 3, and the next test finds the pupil and stops. The limit of four
        // ends the loop if clicks have no effect.
        for (int k = 0; k < 4 && Rangee(kReponsesEleve, eleve) < 0; ++k) {
            int cible = -1;
            for (size_t i = 0; i < Arbre()->Lignes.size() && cible < 0; ++i) {
                const LigneArbreReponsesInfo& l = Arbre()->Lignes[i];
                // A row already open is passed over, so each round goes on to another row instead
                // of double clicking the same one again.
                if (l.Ligne.Deployee != 0) continue;
                const std::vector<uint32_t> sous = ReponsesInfoElevesSous(l.Numero);
                const bool avecLui = std::find(sous.begin(), sous.end(), eleve) != sous.end();
                // A level qualifies by holding the pupil, a class by its name.
                if ((l.Ligne.Genre == kReponsesNiveau && avecLui) || (l.Ligne.Genre == kReponsesClasse && l.Libelle == nomClasse)) cible = int(i) + 1;
            }
            ASSERT_GT(cible, 0) << "a row to open";
            ASSERT_NO_FATAL_FAILURE(CliquerDans(Arbre()->ListeReponsesInfosDiverses->Liste, 0, cible, true));
        }
        ASSERT_GT(Rangee(kReponsesEleve, eleve), 0);
    }
    // Packs the seven answer bytes into one number, lowest byte first, so that bit n stands for
    // choice n: a first byte of 4 gives 4, choice 2, and a second byte of 1 gives 256, choice 8.
    // The widening cast comes before the shift because shifts go up to 48 bits. A pupil without an
    // answer record gives 0.
    uint64_t ChoixDe(const std::string& titre) const {
        const auto r = LireEnregistrement<ReponseQuestionnaire>(UniteReponsesQuestionnaire(), ReponseQuestionnaireDe(Numero(titre), eleve));
        if (!r) return 0;
        uint64_t b = 0;
        for (int k = 0; k < 7; ++k) b |= uint64_t(r->ReponseEnumere[k]) << (8 * k);
        return b;
    }
};

TEST_F(ParcoursActualitesDemo, DeLaLigneDeCreationALaSuppression) {
    ASSERT_NO_FATAL_FAILURE(OuvrirRedacteur());
    // Set before the news page opens, so that code asking this hook for today gets the day on
    // which the pupil was chosen and which the publication period surrounds.
    AujourdhuiPeriodes = JourParcours;
    ASSERT_NO_FATAL_FAILURE(ChoisirEleveDeClasseEtDeGroupe());
    ASSERT_NO_FATAL_FAILURE(OuvrirActualites());
    ASSERT_EQ(ModeInfosDiverses(), kModeInfosDiversesSaisie);
    ASSERT_TRUE(CategorieAvecReponse(ListeInfosDiversesCategorie())) << "the first category takes answers";
    const double j = JourParcours();
    ASSERT_TRUE(EnumereCreer("Creneaux", false));
    // Must be read straight after the creation, while the new list is still the current record.
    // The number links the choices to the list and is compared again after the base is reopened.
    const uint32_t liste = StockageNumeroRecordCourant(UniteEnumeres().Table());
    ASSERT_TRUE(CreerChoixReponse(liste, 1, "Lundi 17h"));
    ASSERT_TRUE(CreerChoixReponse(liste, 2, "Mardi 18h"));

    // the yes/no item
    ASSERT_EQ(TaperDansLigneCreation("Sortie au chateau"), 1);
    ASSERT_NO_FATAL_FAILURE(Selectionner("Sortie au chateau"));
    ASSERT_NO_FATAL_FAILURE(SaisirCorpsEtPublic("Autorisation de sortie pour le 20."));
    ASSERT_NO_FATAL_FAILURE(Clic(Panneau()->CheckBoxReponse));
    // Ticking the answer box alone gives a yes/no question; the list item needs the radio button
    // as well.
    EXPECT_EQ(Item("Sortie au chateau")->GenreReponse, kReponseOuiNon);
    ASSERT_NO_FATAL_FAILURE(PoserPeriodeEtValider(j - 1, j + 30));
    // the list item, its list chosen in the answer lists dialog
    ASSERT_EQ(TaperDansLigneCreation("Choix du creneau"), 1);
    ASSERT_NO_FATAL_FAILURE(Selectionner("Choix du creneau"));
    ASSERT_NO_FATAL_FAILURE(SaisirCorpsEtPublic("Choisissez votre creneau."));
    ASSERT_NO_FATAL_FAILURE(Clic(Panneau()->CheckBoxReponse));
    {
        bool vu = false;
        // The responder has to exist before the radio button is clicked, because the dialog opens
        // during that click. The enclosing block ends its life before the next steps.
        test::Repondeur<TFicheListeSelectionInternetListeReponse> r([&](TFicheListeSelectionInternetListeReponse* d) {
            vu = true;
            QApplication::processEvents();
            for (size_t i = 0; i < d->Listes.size(); ++i)
                if (d->Listes[i].Ligne.Nom.Texte() == "Creneaux") {
                    vcl::TRect c;
                    // The index in Listes becomes a grid row by adding the fixed rows: with one
                    // fixed row, index 3 is row 4.
                    d->ListeSelection->RectangleCellule(0, int(i) + d->ListeSelection->FixedRows(), c);
                    QTest::mouseClick(d->ListeSelection->Client(), Qt::LeftButton, {}, QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
                }
            QTest::mouseClick(d->BtnValider, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(Clic(Panneau()->RadioButtonEnumere));
        EXPECT_TRUE(vu);
    }
    ASSERT_EQ(Item("Choix du creneau")->GenreReponse, kReponseListe);
    EXPECT_EQ(Item("Choix du creneau")->NumeroEnumere, liste);
    ASSERT_NO_FATAL_FAILURE(PoserPeriodeEtValider(j - 1, j + 30));

    for (const char* titre : {"Sortie au chateau", "Choix du creneau"}) {
        SCOPED_TRACE(titre);
        const auto i = Item(titre);
        ASSERT_TRUE(i);
        EXPECT_EQ(i->InfoPubliee, 1);
        // Exact comparison of doubles holds because both dates are whole numbers.
        EXPECT_EQ(i->DateDePublicationDebut, j - 1);
        EXPECT_EQ(i->DateDePublicationFin, j + 30);
        EXPECT_EQ(i->Signataire.Texte(), "Le principal");
        const std::vector<uint32_t> classes = ClassesDeInformationDiverse(Numero(titre));
        const std::vector<uint32_t> groupes = GroupesDeInformationDiverse(Numero(titre));
        EXPECT_NE(std::find(classes.begin(), classes.end(), classe), classes.end());
        EXPECT_NE(std::find(groupes.begin(), groupes.end(), groupe), groupes.end());
        ASSERT_GE(RangeeDe(titre), 0);
        // RangeeDe counts the fixed rows of the grid while the vector of lines does not, so they
        // are subtracted to get the index.
        EXPECT_EQ(ListeInfosDiversesLignes()[size_t(RangeeDe(titre) - Liste()->FixedRows())].Etat, kInfoPubliee);
    }

    // answers clicked on the answers screen: yes, then the second slot
    ASSERT_NO_FATAL_FAILURE(OuvrirReponses("Sortie au chateau"));
    ASSERT_NO_FATAL_FAILURE(DeplierJusquALEleve());
    ASSERT_NO_FATAL_FAILURE(CliquerDans(Arbre()->ListeParticipationsInfosDiverses, 0, Rangee(kReponsesEleve, eleve), true));
    // The first column of the yes/no item sets bit 1, so the stored value is 2.
    EXPECT_EQ(ChoixDe("Sortie au chateau"), uint64_t(1) << 1);
    ASSERT_NO_FATAL_FAILURE(OuvrirReponses("Choix du creneau"));
    ASSERT_NO_FATAL_FAILURE(DeplierJusquALEleve());
    ASSERT_NO_FATAL_FAILURE(CliquerDans(Arbre()->ListeParticipationsInfosDiverses, 1, Rangee(kReponsesEleve, eleve), true));
    // Columns count from 0 and choices from 1: column 1 is choice 2, "Mardi 18h", so bit 2 is set
    // and the value is 4.
    EXPECT_EQ(ChoixDe("Choix du creneau"), uint64_t(1) << 2);

    // the level of the class and of the group: the pupil counted once, his answer deleted
    int niveau = -1;
    for (size_t i = 0; i < Arbre()->Lignes.size() && niveau < 0; ++i) {
        if (Arbre()->Lignes[i].Ligne.Genre != kReponsesNiveau) continue;
        const std::vector<uint32_t> sous = ReponsesInfoElevesSous(Arbre()->Lignes[i].Numero);
        if (std::count(sous.begin(), sous.end(), eleve) > 0) {
            // The pupil reaches this level through his class and may reach it through his group
            // too; adding both lists without removing duplicates would give 2 here and inflate the
            // level's pupil count.
            EXPECT_EQ(std::count(sous.begin(), sous.end(), eleve), 1) << "in a class and a group of the level, counted once";
            EXPECT_EQ(Arbre()->Lignes[i].Ligne.NombreEleves, uint32_t(sous.size()));
            niveau = int(i) + 1;
        }
    }
    ASSERT_GT(niveau, 0);
    // The label is copied before the deletion, as the tree lines may change with it. The row is
    // turned back into an index by subtracting one.
    const std::string libelleNiveau = Arbre()->Lignes[size_t(niveau - 1)].Libelle;
    // A single click selects the level, which is what the delete button acts on; the double click
    // is kept for opening rows.
    ASSERT_NO_FATAL_FAILURE(CliquerDans(Arbre()->ListeReponsesInfosDiverses->Liste, 0, niveau, false));
    ASSERT_TRUE(Arbre()->BoutonSupprimerReponses->isEnabled());
    std::vector<std::string> questions;
    // Takes the place of the message box: the text is recorded and yes is returned at once, so no
    // window waits for a user.
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        questions.push_back(texte);
        return int(vcl::mrYes);
    };
    ASSERT_NO_FATAL_FAILURE(CliquerWidget(Arbre()->BoutonSupprimerReponses));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions.front().find(libelleNiveau), std::string::npos);
    // Only the item shown on the answers screen loses its answer, and 0 means that no answer
    // record is found for the pupil.
    EXPECT_EQ(ReponseQuestionnaireDe(Numero("Choix du creneau"), eleve), 0u);
    EXPECT_NE(ReponseQuestionnaireDe(Numero("Sortie au chateau"), eleve), 0u) << "the other item's answer stays";
    test::SauverImage(f, "actualites-parcours-reponses-redacteur");

    // back to the entry: the yes/no item duplicated, then deleted with its answer
    ASSERT_NO_FATAL_FAILURE(CliquerWidget(FicheAffichageInternetInfosDiverses()->BtnAfficherSaisieInfosDiverses));
    ASSERT_NO_FATAL_FAILURE(Selectionner("Sortie au chateau"));
    ASSERT_NO_FATAL_FAILURE(CliquerWidget(FicheAffInternetListeInfosDiverses()->BoutonDupliquerInfosDiverses));
    const auto copie = Item("Copie de Sortie au chateau");
    ASSERT_TRUE(copie);
    EXPECT_EQ(copie->InfoPubliee, 0);
    EXPECT_EQ(copie->GenreReponse, kReponseOuiNon);
    EXPECT_EQ(ClassesDeInformationDiverse(Numero("Copie de Sortie au chateau")), ClassesDeInformationDiverse(Numero("Sortie au chateau")));
    EXPECT_EQ(GroupesDeInformationDiverse(Numero("Copie de Sortie au chateau")), GroupesDeInformationDiverse(Numero("Sortie au chateau")));
    EXPECT_EQ(CorpsInfoDiverseDe(copie->Ident), CorpsInfoDiverseDe(Item("Sortie au chateau")->Ident));
    // Same text but separate bodies: the original is deleted below, and the copy must still have
    // its text after the base is reopened.
    EXPECT_NE(copie->CorpsMessage, Item("Sortie au chateau")->CorpsMessage) << "a body of its own";

    // printed from the page: the printout opens on the item chosen
    ASSERT_NO_FATAL_FAILURE(Selectionner("Sortie au chateau"));
    ASSERT_TRUE(RegistreCoquille().RepondeurConcerne("PrintBtn"));
    {
        bool vu = false;
        // Closes the printout as soon as it is handed over, since it would otherwise keep control;
        // the flag proves that it was really opened.
        test::Repondeur<TFicheImpListeInformationsDiverses> r([&](TFicheImpListeInformationsDiverses* fi) {
            vu = true;
            if (fi->isVisible()) QTest::mouseClick(fi->QRVCLImprimante1->BtnFermer, Qt::LeftButton);
        });
        RegistreCoquille().ExecuterRepondeur("PrintBtn");
        essai_coquille::TournerJusquAOisivete();
        EXPECT_TRUE(vu);
    }

    // Taken before the deletion, because afterwards the title no longer leads to an item and the
    // answer could not be looked up through it.
    const uint32_t reponse = ReponseQuestionnaireDe(Numero("Sortie au chateau"), eleve);
    // Drops the question recorded when the level's answers were deleted, so that the comparison
    // below sees just the one asked now.
    questions.clear();
    ASSERT_NO_FATAL_FAILURE(CliquerWidget(FicheAffInternetListeInfosDiverses()->BoutonSupprimerInfosDiverses));
    std::string attendue = TraduireCle("EcnAffInternetListeInfosDiversesAvecReponse");
    // One answer is left on this item, the pupil's yes, so the two characters of the placeholder
    // become "1".
    attendue.replace(attendue.find("%d"), 2, "1");
    EXPECT_EQ(questions, std::vector<std::string>{attendue + "\r\n" + TraduireCle("EcnAffInternetListeInfosDiversesSupprimerTout")});
    EXPECT_FALSE(Item("Sortie au chateau"));
    EXPECT_FALSE(LireEnregistrement<ReponseQuestionnaire>(UniteReponsesQuestionnaire(), reponse)) << "its answer went with it";

    // From here on everything is looked up again by title in the reopened base, so the checks bear
    // on what was saved and not on what was still in memory.
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    EXPECT_FALSE(Item("Sortie au chateau"));
    ASSERT_TRUE(Item("Copie de Sortie au chateau"));
    EXPECT_EQ(CorpsInfoDiverseDe(Item("Copie de Sortie au chateau")->Ident), "Autorisation de sortie pour le 20.");
    const auto creneau = Item("Choix du creneau");
    ASSERT_TRUE(creneau);
    EXPECT_EQ(creneau->InfoPubliee, 1);
    // The link to the list is a record number, so it holds only if the list keeps its number
    // through saving and reopening.
    EXPECT_EQ(creneau->NumeroEnumere, liste);
    // The deleted answer must not come back with the reopened base.
    EXPECT_EQ(ReponseQuestionnaireDe(Numero("Choix du creneau"), eleve), 0u);
    const std::vector<uint32_t> classesRelues = ClassesDeInformationDiverse(Numero("Choix du creneau"));
    EXPECT_NE(std::find(classesRelues.begin(), classesRelues.end(), classe), classesRelues.end());
}

} // namespace parcours_actualites_demo
} // namespace
} // namespace tvl::essai_demo
