// The web agenda in the real program on the demonstration base, driven as its users drive it: a user
// given the agenda right on the users screen creates an event with the mouse and the keyboard, moves
// it, chooses its audience, is refused a sixth event on a full day and a move onto it, finds an event
// stored without a line under its "+n" mark and deletes it; the base saved and opened again. A
// teacher whose profile gives the agenda sees it without the buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Boucle.h"
#include "ComptesALEcran.h"
#include "CompositionSiteDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "PendantModalEssai.h"
#include "ProfesseursEssai.h"
#include "SaisiesEnPlaceEssai.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "foundation/DateHeure.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "tables/UniteTable.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/web/AgendaEvenements.h"
#include "tables/web/TvlEvenements.h"
#include "web/AgendaInternet.h"
#include "web/PeriodeMensuelle.h"
#include "web/SelectionInternetNiveau.h"
#include "web/VueNet.h"

namespace tvl::essai_demo {
namespace {
namespace agenda_internet_demo {

constexpr ::essai::CompteEssai kGestionnaireAgenda{"GE", "AGENDA"};
constexpr int kGenreProfConsulterAgenda = 34;
// Each entry pairs a form and one of its controls with the matching right. The account gets the
// agenda entry right while these three are taken away, and the tests then expect the Internet tab
// to open straight on the agenda page.
const essai_comptes::DroitDecoche kSansActualitesAgenda{"GBInternet", "SBAccesActualites", Droit::SBAccesActualites};
const essai_comptes::DroitDecoche kSansSaisieActualitesAgenda{"GBInternet", "SBSaisieActualites", Droit::SBSaisieActualites};
const essai_comptes::DroitDecoche kSansMenusAgenda{"GBInternet", "SBSaisieMenus", Droit::SBSaisieMenus};

// A function rather than a stored pointer: the global is read at the moment of the call, so the
// same helper serves before the dialog exists and while it is up.
QWidget* DialogueEvenementAgenda() { return FicheAffInternetSaisieEvenement; }

// The ASSERT macros leave only this helper, not the test or lambda that called it. After a failed
// click the caller goes on, with the failure recorded. The click lands at the centre of the
// widget.
void CliquerAgenda(QWidget* w) {
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

// A date typed in a date field and the field left with Tab.
void TaperDateAgenda(vcl::TDateTimePicker* d, double date) {
    // Ctrl+A selects the old date so that the typed one replaces it instead of being added to it.
    // The field needs the focus first, and the final Tab leaves it so that the new date is taken
    // before the next step.
    d->setFocus();
    QTest::keyClick(d, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d, QString::fromStdString(DateEnTexteCourt(date)));
    QTest::keyClick(d, Qt::Key_Tab);
}

// Fixture for the tests of the account that may enter events. The usual order is
// OuvrirGestionnaire, then OuvrirAgenda, then the grid helpers, which follow the grid pointer
// without testing it.
class AgendaInternetDemo : public PageInternetDemoEssai {
public:
    ::essai::GardeCrochet<PeriodeMensuelleRetenue> periode_{PeriodeRetenue()};

    void OuvrirGestionnaire() {
        ASSERT_NO_FATAL_FAILURE(ConnecterCompteInternet({kGestionnaireAgenda, "Gestion de l'agenda", "Agenda",
                                                         {kSansActualitesAgenda, kSansSaisieActualitesAgenda, kSansMenusAgenda},
                                                         {Droit::SBSaisieAgenda}},
                                                        {}, 1280, 860));
        // Both conditions are checked at once: the right held outside teacher mode, and the base
        // opened for modification. A later missing button or refused dialog then cannot come from
        // a badly prepared account.
        ASSERT_TRUE(AdministrationEcrans.AutoriseSaisieAgendaHorsModeEnseignant(0));
        ASSERT_TRUE(ModeAccesEnModification());
    }
    // Needs an open base. It clicks the tab and chooses no page, so it also proves that the agenda
    // is the page shown first. It is called again after a reopening, once the page has to be found
    // anew.
    void OuvrirAgenda() {
        ASSERT_TRUE(CliquerOnglet(kOngletInternet));
        essai_coquille::TournerJusquAOisivete();
        // The page reported is one more than the constant, which counts from zero.
        ASSERT_EQ(PageNetAffichee(), kPageNetAgenda + 1);
        ASSERT_NE(FicheAffInternetAgenda, nullptr);
        ASSERT_TRUE(FicheAffInternetAgenda->Tableau);
    }
    // Read through the page's global at each call, so that the helpers follow the grid of the page
    // now open, also after the base has been closed and opened again. Null when there is no agenda
    // page.
    static TTableauAgenda* Grille() { return FicheAffInternetAgenda ? FicheAffInternetAgenda->Tableau.data() : nullptr; }
    // The cell of a day of the month shown, and a point of its band or of its line (1 .. 5).
    static QPoint PointDuJour(double jour, int ligne) {
        TTableauAgenda* g = Grille();
        // Monday of the week that holds the first day shown, with Monday as 1. If that first day
        // is a Thursday (4), the Monday is three days earlier and may belong to the previous
        // month.
        const double lundi = g->PremierJour() - JourIsoTableauMensuel(g->PremierJour()) + 1;
        // Rows and columns count from 1. A day 12 days after that Monday gives 12 / 7 + 1 = row 2,
        // column 6. The day must not come before that Monday: the integer division would still put
        // it in row 1.
        const int rangee = int(std::floor(jour) - lundi) / 7 + 1, colonne = JourIsoTableauMensuel(jour);
        vcl::TRect r;
        g->RectangleCellule(colonne, rangee, r);
        const int y = ligne == 0 ? r.Top + 6 : r.Top + 16 + (ligne - 1) * 17 + 8;
        return QPoint(r.Left + 40, y);
    }
    static void DoubleCliquer(double jour, int ligne) {
        TTableauAgenda* g = Grille();
        const QPoint p = PointDuJour(jour, ligne);
        // An ordinary click goes first at the same point, as with a real mouse, so the cell has
        // already had its selecting click when the double click comes. When a dialog opens, the
        // call comes back after it has closed.
        QTest::mouseClick(g->Client(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g->Client(), Qt::LeftButton, {}, p);
        essai_coquille::TournerJusquAOisivete();
    }
    // Two Mondays of the month shown, inside the school year.
    static double JourEssai(int semaine) {
        TTableauAgenda* g = Grille();
        // Week 0 may begin in the previous month, so the tests ask for weeks 1 to 3. For a month
        // whose 1st is a Tuesday, week 1 gives 1 - 2 + 1 + 7, the 7th.
        double lundi = g->PremierJour() - JourIsoTableauMensuel(g->PremierJour()) + 1 + 7 * semaine;
        return lundi;
    }
    static std::vector<LigneEvenementAgenda> Evenements() { return EvenementsAgendaParDateDebut(); }
    // The pointer goes into the caller's vector: it is good until that vector is assigned or
    // destroyed, and a temporary must not be passed. With equal titles the first in the list is
    // returned.
    static const LigneEvenementAgenda* Titre(const std::vector<LigneEvenementAgenda>& v, const std::string& titre) {
        for (const LigneEvenementAgenda& e : v)
            if (e.Titre == titre) return &e;
        return nullptr;
    }
};

TEST_F(AgendaInternetDemo, EvenementCreeDeplaceRefuseEtRetrouveALaReouverture) {
    ASSERT_NO_FATAL_FAILURE(OuvrirGestionnaire());
    ASSERT_NO_FATAL_FAILURE(OuvrirAgenda());
    TFicheAffInternetAgenda* fiche = FicheAffInternetAgenda;
    EXPECT_TRUE(fiche->BoutonCreer->isVisible());
    // The Monday of week 1 and the Wednesday of week 2, nine days apart. The event later stretched
    // to three days therefore never touches the day that is filled up.
    const double jour = JourEssai(1), plein = JourEssai(2) + 2;
    // The grid shows whole weeks, so up to six days on either side of its first and last day can
    // still be clicked.
    ASSERT_TRUE(jour >= Grille()->PremierJour() - 6 && plein <= Grille()->DernierJour() + 6);

    // a double click on an empty day: the dialog of a new event, its title typed in place, its end
    // time typed before its start (the start follows), its classes ticked in the audience chooser
    std::string legende, heureDebut, classes;
    // The last function triggers the dialog, the one before it acts while the dialog is up, and
    // the result tells whether it came up at all. What must be checked afterwards is copied into
    // the outer variables.
    const bool ouvert = essai_coquille::PendantModal(
        DialogueEvenementAgenda,
        [&](QWidget*) {
            TFicheAffInternetSaisieEvenement* d = FicheAffInternetSaisieEvenement;
            legende = d->Caption();
            EXPECT_EQ(d->EditDebutHeure->Caption(), "09");
            EXPECT_EQ(d->EditFinHeure->Caption(), "17");
            EXPECT_EQ(d->PanelCouleur->Color(), 0xCCFF33u);
            EXPECT_TRUE(d->CheckBoxPublie->Checked());
            // the publication glyph is drawn, and the two differ
            EXPECT_FALSE(d->ImageInfo.isNull());
            EXPECT_FALSE(d->ImageInfoNonPub.isNull());
            EXPECT_NE(d->ImageInfo, d->ImageInfoNonPub);
            EXPECT_EQ(d->PanelClasseGroupe->Caption(), TraduireCle("EcnAffInternetSaisieEvenementAucuneClasse"));
            // RepondreSaisies gives the number of in-place entries it answered. Expecting 1 proves
            // that the click really opened the field, since a caption alone could be right by
            // chance.
            EXPECT_EQ(::essai::RepondreSaisies({"Portes ouvertes"}, [&] { CliquerAgenda(d->EditTitre); }), 1);
            // 7 as an hour shows "07"; 75 as a minute keeps the previous one
            EXPECT_EQ(::essai::RepondreSaisies({"7"}, [&] { CliquerAgenda(d->EditFinHeure); }), 1);
            EXPECT_EQ(d->EditFinHeure->Caption(), "07");
            EXPECT_EQ(d->EditDebutHeure->Caption(), "07") << "the end typed before the start: the start follows";
            EXPECT_EQ(::essai::RepondreSaisies({"75"}, [&] { CliquerAgenda(d->EditFinMinute); }), 1);
            EXPECT_EQ(d->EditFinMinute->Caption(), "00");
            // The end goes back after the start, which stays at 07 where it had followed. The
            // event saved thus runs from 07:00 to 18:00.
            EXPECT_EQ(::essai::RepondreSaisies({"18"}, [&] { CliquerAgenda(d->EditFinHeure); }), 1);
            heureDebut = d->EditDebutHeure->Caption();
            // A second modal window over the first: the audience chooser is handled and closed
            // here while the event dialog waits beneath it. The same steps serve for the classes
            // and then for the teachers.
            essai_coquille::PendantModal(
                [] { return static_cast<QWidget*>(FicheListeSelectionInternetNiveau); },
                [](QWidget*) {
                    CliquerAgenda(FicheListeSelectionInternetNiveau->BtnCocher);
                    CliquerAgenda(FicheListeSelectionInternetNiveau->BtnValider);
                },
                [&] { CliquerAgenda(d->ButtonClasse); });
            classes = d->LabelClassesSelectionnees->Caption();
            essai_coquille::PendantModal(
                [] { return static_cast<QWidget*>(FicheListeSelectionInternetNiveau); },
                [](QWidget*) {
                    CliquerAgenda(FicheListeSelectionInternetNiveau->BtnCocher);
                    CliquerAgenda(FicheListeSelectionInternetNiveau->BtnValider);
                },
                [&] { CliquerAgenda(d->ButtonProfesseur); });
            EXPECT_TRUE(d->LabelProfesseursSelectionnees->isVisible());
            EXPECT_EQ(d->PanelProfesseur->Caption(), "");
            test::SauverImage(d, "agenda-saisie-evenement-nouveau-gestionnaire-agenda");
            CliquerAgenda(d->ButtonValider);
        },
        [&] { DoubleCliquer(jour, 3); });
    ASSERT_TRUE(ouvert) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(legende, TraduireCle("EcnAffInternetSaisieEvenementCaption"));
    EXPECT_EQ(heureDebut, "07");
    EXPECT_NE(classes.find("("), std::string::npos);
    // The label carries a count in brackets, and a text starting with "(0/" would mean that
    // nothing was ticked. A count such as "(10/" passes, because its first three characters are
    // "(10".
    EXPECT_NE(classes.substr(0, 3), "(0/");
    std::vector<LigneEvenementAgenda> v = Evenements();
    const LigneEvenementAgenda* e = Titre(v, "Portes ouvertes");
    ASSERT_NE(e, nullptr) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(e->DateDebut, std::floor(jour));
    EXPECT_EQ(e->DateFin, std::floor(jour));
    // Times are stored as fractions of a day: 18:00 is 0.75, and 0.75 * 1440 = 1080 minutes.
    // Rounding is needed because a time such as 7/24 has no exact binary value.
    EXPECT_EQ(std::lround(e->HeureFin * 1440), 18 * 60);
    EXPECT_EQ(std::lround(e->HeureDebut * 1440), 7 * 60);
    // Copied out of the list because the vector is read again further on, which ends the life of
    // the pointer.
    const uint32_t numero = e->Numero;
    EXPECT_GT(PublicDeEvenementAgenda(numero).Classes, 0u);
    EXPECT_GT(PublicDeEvenementAgenda(numero).Professeurs, 0u);
    EXPECT_EQ(Grille()->ObjetSelectionne(), numero) << "the new event is the one selected";

    // moved to three days with the keyboard, from its own dialog
    ASSERT_TRUE(essai_coquille::PendantModal(
        DialogueEvenementAgenda,
        [&](QWidget*) {
            TFicheAffInternetSaisieEvenement* d = FicheAffInternetSaisieEvenement;
            legende = d->Caption();
            TaperDateAgenda(d->SaisieDateFin, jour + 2);
            CliquerAgenda(d->ButtonValider);
        },
        [&] { DoubleCliquer(jour, 1); }));
    EXPECT_EQ(legende, TraduireCle("EcnAffInternetSaisieEvenementCaptionModifier")) << "an existing event has its own caption";
    // The vector is refilled inside the argument and searched afterwards, so the pointer belongs
    // to the new content. Keeping the old pointer would read memory already released.
    e = Titre(v = Evenements(), "Portes ouvertes");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->DateFin, std::floor(jour) + 2);

    // five events on another day: a sixth is refused before any dialog, and so is the move onto it
    {
        // The hook object lives for the five creations alone. The block destroys it before the
        // event loop turns and the grid is used again.
        TCrochetTable crochet;
        for (int i = 1; i <= 5; ++i)
            ASSERT_TRUE(CreerEvenement("Jour plein " + std::to_string(i), true, 0x3366FF, std::floor(plein), std::floor(plein), 0, 0, "", true));
    }
    essai_coquille::TournerJusquAOisivete();
    // Emptied so that the count that follows covers the refusal alone.
    messages.clear();
    // False means that the dialog never came up, which is the point here: a full day is refused on
    // the double click itself, before any typing.
    EXPECT_FALSE(essai_coquille::PendantModal(DialogueEvenementAgenda, [](QWidget*) {}, [&] { DoubleCliquer(plein, 0); }));
    ASSERT_EQ(messages.size(), 1u) << essai_coquille::MessagesVus(messages);
    // Only the first line of the message is compared, up to the line break. Without a break, the
    // whole text would be taken.
    EXPECT_EQ(messages[0].substr(0, messages[0].find('\n')),
              win::FromQString(QStringLiteral("Impossible de créer un événement le ")) + DateEnTexteCourt(plein) + ".");
    // The list v was read before the five creations, so exactly five more events means that the
    // sixth was not written.
    EXPECT_EQ(Evenements().size(), v.size() + 5);
    messages.clear();
    ASSERT_TRUE(essai_coquille::PendantModal(
        DialogueEvenementAgenda,
        [&](QWidget*) {
            TFicheAffInternetSaisieEvenement* d = FicheAffInternetSaisieEvenement;
            // The end is typed before the start so that the period stays in order at each step:
            // jour to jour + 2, then jour to plein, then plein alone. Typed first, the start would
            // pass the end.
            TaperDateAgenda(d->SaisieDateFin, plein);
            TaperDateAgenda(d->SaisieDateDebut, plein);
            CliquerAgenda(d->ButtonValider);
        },
        [&] { DoubleCliquer(jour, 1); }));
    ASSERT_EQ(messages.size(), 1u) << essai_coquille::MessagesVus(messages);
    // Searching backwards from position 0 can match only at the beginning, so this tests that the
    // message starts with the text. The dates that follow are left out of the comparison.
    EXPECT_EQ(messages[0].rfind(win::FromQString(QStringLiteral("Impossible de modifier la période de cet événement (")), 0), 0u)
        << messages[0];
    e = Titre(v = Evenements(), "Portes ouvertes");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->DateDebut, std::floor(jour)) << "the refused move leaves the event";
    test::SauverImage(f, "agenda-mois-barres-gestionnaire-agenda");

    // The numbers and pointers read before are not used after this: the event is found again by
    // its title in the reopened base, and its audience through the number found there.
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    e = Titre(v = Evenements(), "Portes ouvertes");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->DateFin, std::floor(jour) + 2);
    EXPECT_GT(PublicDeEvenementAgenda(e->Numero).Classes, 0u);
    EXPECT_GT(PublicDeEvenementAgenda(e->Numero).Professeurs, 0u);
}


// The Edit menu's commands follow the buttons; an event deleted elsewhere while its dialog, opened from
// the menu, is up: the validation says so in French and writes nothing, neither the event nor a new one.
TEST_F(AgendaInternetDemo, CommandesDuMenuEtEvenementSupprimeAilleursPendantLaSaisie) {
    ASSERT_NO_FATAL_FAILURE(OuvrirGestionnaire());
    ASSERT_NO_FATAL_FAILURE(OuvrirAgenda());
    const double jour = std::floor(JourEssai(1) + 3);
    {
        TCrochetTable crochet;
        ASSERT_TRUE(CreerEvenement("Carnaval", true, 0x99CCFF, jour, jour, 0, 0, "", true));
    }
    essai_coquille::TournerJusquAOisivete();
    TFicheAffInternetAgenda* a = FicheAffInternetAgenda;
    // A single click on the bar selects the event without opening it. Creation and modification
    // exclude each other: with an event selected creation is off, and with an empty day selected
    // it is the reverse.
    QTest::mouseClick(Grille()->Client(), Qt::LeftButton, {}, PointDuJour(jour, 1));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(Grille()->ObjetSelectionne(), 0u);
    EXPECT_FALSE(a->BoutonCreer->isEnabled());
    EXPECT_TRUE(a->BoutonModifier->isEnabled());
    EXPECT_TRUE(a->BoutonSupprimer->isEnabled());
    QAction* creer = FicheMenus()->Action("CmdCreerEvenementAgenda");
    QAction* modifier = FicheMenus()->Action("CmdModifierEvenementAgenda");
    QAction* supprimer = FicheMenus()->Action("CmdSupprimerEvenementAgenda");
    ASSERT_TRUE(creer && modifier && supprimer);
    EXPECT_FALSE(creer->isEnabled());
    EXPECT_TRUE(modifier->isEnabled());
    EXPECT_TRUE(supprimer->isEnabled());
    QTest::mouseClick(Grille()->Client(), Qt::LeftButton, {}, PointDuJour(jour + 1, 3));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(a->BoutonCreer->isEnabled());
    EXPECT_FALSE(a->BoutonModifier->isEnabled());
    EXPECT_TRUE(creer->isEnabled());
    EXPECT_FALSE(modifier->isEnabled());
    EXPECT_FALSE(supprimer->isEnabled());

    QTest::mouseClick(Grille()->Client(), Qt::LeftButton, {}, PointDuJour(jour, 1));
    essai_coquille::TournerJusquAOisivete();
    // The grid gives the event's number in the table, which is what the deletion inside the dialog
    // needs.
    const uint32_t numero = Grille()->ObjetSelectionne();
    ASSERT_NE(numero, 0u);
    // Counted with the event still there, so avant - 1 at the end means one deletion and no new
    // event. Had the validation created one in its place, the count would equal avant.
    const size_t avant = Evenements().size();
    messages.clear();
    ASSERT_TRUE(essai_coquille::PendantModal(
        DialogueEvenementAgenda,
        [&](QWidget*) {
            TFicheAffInternetSaisieEvenement* d = FicheAffInternetSaisieEvenement;
            // The title is changed before the deletion so that an event written by the validation
            // could be told from the old one. Both titles are looked for afterwards.
            EXPECT_EQ(::essai::RepondreSaisies({"Carnaval du lundi"}, [&] { CliquerAgenda(d->EditTitre); }), 1);
            // what another station's deletion does here once its notice is applied
            ASSERT_TRUE(SupprimerEvenementDe(numero));
            CliquerAgenda(d->ButtonValider);
        },
        [&] { FicheMenus()->ExecuterCommande("CmdModifierEvenementAgenda", 0); }));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(messages.size(), 1u) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(messages[0], TraduireCle("EcnAffInternetAgendaSupprimeAutrePoste"));
    const std::vector<LigneEvenementAgenda> v = Evenements();
    EXPECT_EQ(v.size(), avant - 1);
    EXPECT_EQ(Titre(v, "Carnaval du lundi"), nullptr);
    EXPECT_EQ(Titre(v, "Carnaval"), nullptr);
    // The grid must also let go of the deleted number, otherwise the buttons would go on acting on
    // an event that no longer exists.
    EXPECT_EQ(Grille()->ObjetSelectionne(), 0u);
}

// The start hour typed and left with Tab opens its minute next; the comment is typed in its
// multi-line field; both reach the event.
TEST_F(AgendaInternetDemo, HeureEnchaineeSurSaMinuteEtCommentaire) {
    ASSERT_NO_FATAL_FAILURE(OuvrirGestionnaire());
    ASSERT_NO_FATAL_FAILURE(OuvrirAgenda());
    const double jour = std::floor(JourEssai(3) + 1);
    std::vector<std::string> champs;
    ASSERT_TRUE(essai_coquille::PendantModal(
        DialogueEvenementAgenda,
        [&](QWidget*) {
            TFicheAffInternetSaisieEvenement* d = FicheAffInternetSaisieEvenement;
            EXPECT_EQ(::essai::RepondreSaisies({"Sortie au musee"}, [&] { CliquerAgenda(d->EditTitre); }), 1);
            // each field that opens: the hour left with Tab, then the minute with Enter
            QTimer minuteur;
            int ouverts = 0;
            // The click on the hour field does not return until the typing is over, so the keys
            // have to come from a timer firing inside it. It is started before the click for that
            // reason.
            QObject::connect(&minuteur, &QTimer::timeout, [&] {
                TChampsSaisieSimple* c = ChampSaisieSimple.data();
                // The property marks a field as already handled. The timer fires every 5 ms, and
                // without the mark the same field would be typed into again before it closes.
                if (!c || !c->isVisible() || c->property("essaiAgenda").toBool()) return;
                c->setProperty("essaiAgenda", true);
                // The entry field is placed over the label it edits, so its parent's name tells
                // which one was opened. The two names, in order, are compared once the dialog is
                // closed.
                champs.push_back(c->parentWidget() ? c->parentWidget()->objectName().toStdString() : std::string());
                c->selectAll();
                QTest::keyClicks(c, ouverts == 0 ? "8" : "30");
                // The counter goes up after the test: the first field gets "8" and Tab and the
                // counter becomes 1, the second gets "30" and Enter. Tab leads on to the minute,
                // while Enter ends the chain.
                QTest::keyClick(c, ouverts++ == 0 ? Qt::Key_Tab : Qt::Key_Return);
            });
            minuteur.start(5);
            CliquerAgenda(d->EditDebutHeure);
            minuteur.stop();
            EXPECT_EQ(d->EditDebutHeure->Caption(), "08");
            EXPECT_EQ(d->EditDebutMinute->Caption(), "30");
            QTimer memo;
            // Same scheme as for the hours, with the multi-line field. Its Tab must end the entry
            // and not be kept in the text, as the exact comparison of the comment shows.
            QObject::connect(&memo, &QTimer::timeout, [&] {
                TChampsSaisieTexte* c = ChampSaisieTexte.data();
                if (!c || !c->isVisible() || c->property("essaiAgenda").toBool()) return;
                c->setProperty("essaiAgenda", true);
                EXPECT_FALSE(d->EditCommentaire->isVisible()) << "the label is hidden while the text is typed";
                QTest::keyClicks(c, "Apporter un repas");
                QTest::keyClick(c, Qt::Key_Tab);
            });
            memo.start(5);
            QTest::mouseClick(d->PanelMemo, Qt::LeftButton, {}, QPoint(20, 20));
            memo.stop();
            EXPECT_TRUE(d->EditCommentaire->isVisible());
            EXPECT_EQ(d->EditCommentaire->Caption(), "Apporter un repas");
            CliquerAgenda(d->ButtonValider);
        },
        [&] { DoubleCliquer(jour, 2); }));
    EXPECT_EQ(champs, (std::vector<std::string>{"EditDebutHeure", "EditDebutMinute"}));
    const std::vector<LigneEvenementAgenda> v = Evenements();
    const LigneEvenementAgenda* e = Titre(v, "Sortie au musee");
    ASSERT_NE(e, nullptr) << essai_coquille::MessagesVus(messages);
    // 8:30 is 8 * 60 + 30 = 510 minutes, so both the hour and the minute reached the event.
    EXPECT_EQ(std::lround(e->HeureDebut * 1440), 8 * 60 + 30);
    EXPECT_EQ(e->Commentaire, "Apporter un repas");
}

// An event stored with no line (another station's, an older base's) shows "+1" in its first day's
// band; a double click there lists it, and it is deleted from the list.
TEST_F(AgendaInternetDemo, EvenementSansLigneMarqueEtSupprimeDeLaListe) {
    ASSERT_NO_FATAL_FAILURE(OuvrirGestionnaire());
    ASSERT_NO_FATAL_FAILURE(OuvrirAgenda());
    const double plein = std::floor(JourEssai(2) + 1);
    {
        TCrochetTable crochet;
        // The last argument gives the event a line or not: it is false for the sixth one alone,
        // which fills the five lines of the day and leaves "Sortie 6" without any.
        for (int i = 1; i <= 6; ++i)
            ASSERT_TRUE(CreerEvenement("Sortie " + std::to_string(i), true, 0x66CC99, plein, plein, 0, 0, "", i != 6));
    }
    essai_coquille::TournerJusquAOisivete();
    TTableauAgenda* g = Grille();
    ASSERT_EQ(g->SansLigne().size(), 1u) << "the grid reads the table again after the change";
    EXPECT_EQ(g->SansLigne()[0].Titre, "Sortie 6");
    EXPECT_EQ(g->SansLigneDuJour(plein).size(), 1u);
    EXPECT_TRUE(g->SansLigneDuJour(plein + 1).empty());
    test::SauverImage(f, "agenda-marque-sans-ligne-gestionnaire-agenda");

    // Takes the place of the message handler: it keeps the text for the checks and answers Yes
    // whenever that button is offered, OK otherwise. The deletion asks for confirmation, and any
    // other answer would leave the event in place.
    ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(texte);
        return int((boutons & mbOui) ? vcl::mrYes : vcl::mrOk);
    };
    // The list is recognised by the object name of the active modal window. Null for any other
    // window, so a different dialog is not mistaken for it.
    const auto listeSansLigne = [] {
        return QApplication::activeModalWidget() && QApplication::activeModalWidget()->objectName() == "FicheAgendaSansLigne"
                   ? QApplication::activeModalWidget()
                   : nullptr;
    };
    // a click on the band then the Créer button: a creation, refused on this full day, not the list
    const QPoint bande = PointDuJour(plein, 0);
    QTest::mouseClick(g->Client(), Qt::LeftButton, {}, bande);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FicheAffInternetAgenda->BoutonCreer->isEnabled());
    // The list is not expected here. If it did open, the action would close it, so the test would
    // fail instead of waiting on a modal window.
    EXPECT_FALSE(essai_coquille::PendantModal(
        listeSansLigne, [](QWidget* liste) { CliquerAgenda(liste->findChild<QWidget*>("BoutonFermerSansLigne")); },
        [&] { CliquerAgenda(FicheAffInternetAgenda->BoutonCreer); }));
    ASSERT_EQ(messages.size(), 1u) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(messages[0].rfind(win::FromQString(QStringLiteral("Impossible de créer un événement le ")), 0), 0u) << messages[0];
    // Emptied so that the next count holds the deletion's confirmation and nothing of the refusal
    // above.
    messages.clear();

    std::string titre;
    ASSERT_TRUE(essai_coquille::PendantModal(
        [] { return QApplication::activeModalWidget() && QApplication::activeModalWidget()->objectName() == "FicheAgendaSansLigne"
                        ? QApplication::activeModalWidget()
                        : nullptr; },
        [&](QWidget* liste) {
            // Labels and buttons are numbered from 1 along the list. With a single event in it,
            // the number 1 on the label and on the delete button is the same event.
            auto* libelle = liste->findChild<vcl::TLabel*>("LabelSansLigne1");
            ASSERT_NE(libelle, nullptr);
            titre = libelle->Caption();
            test::SauverImage(liste, "agenda-liste-sans-ligne-gestionnaire-agenda");
            CliquerAgenda(liste->findChild<QWidget*>("BoutonSupprimerSansLigne1"));
        },
        [&] { DoubleCliquer(plein, 0); }));
    EXPECT_EQ(titre.rfind("Sortie 6", 0), 0u) << titre;
    ASSERT_EQ(messages.size(), 1u) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(messages[0], TraduireCle("EcnAffInternetAgendaConfirmatinSuppresion"));
    const std::vector<LigneEvenementAgenda> v = Evenements();
    EXPECT_EQ(Titre(v, "Sortie 6"), nullptr);
    // A neighbour that has its line must survive: the deletion takes the event listed, not the
    // whole day.
    EXPECT_NE(Titre(v, "Sortie 5"), nullptr);
    EXPECT_TRUE(Grille()->SansLigne().empty());
}

// An event begun before the school year's first date (an older base's) keeps its start when only its
// title is changed: the date fields are not allowed to move it to their bound.
TEST_F(AgendaInternetDemo, EvenementAvantLAnneeGardeSesDates) {
    ASSERT_NO_FATAL_FAILURE(OuvrirGestionnaire());
    ASSERT_NO_FATAL_FAILURE(OuvrirAgenda());
    const double premiere = std::floor(LireCalendrier().PremierJour);
    {
        TCrochetTable crochet;
        ASSERT_TRUE(CreerEvenement("Stage", true, 0x66CCFF, premiere - 3, premiere + 1, 0, 0, "", true));
    }
    essai_coquille::TournerJusquAOisivete();
    // Goes back a month at a time until the month shown starts on or before the school year's
    // first date. The limit of 24 stops the loop if the button no longer moves the month, and the
    // assertion after it then reports it.
    for (int i = 0; i < 24 && Grille()->PremierJour() > premiere; ++i) CliquerAgenda(FicheAffInternetAgenda->Periode->BoutonDecMois);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_LE(Grille()->PremierJour(), premiere);
    double debutVu = 0;
    ASSERT_TRUE(essai_coquille::PendantModal(
        DialogueEvenementAgenda,
        [&](QWidget*) {
            TFicheAffInternetSaisieEvenement* d = FicheAffInternetSaisieEvenement;
            // The date is read before anything is typed: a field that had already moved to its
            // bound would show premiere and not premiere - 3.
            debutVu = std::floor(d->SaisieDateDebut->Date());
            EXPECT_EQ(::essai::RepondreSaisies({"Stage d'accueil"}, [&] { CliquerAgenda(d->EditTitre); }), 1);
            CliquerAgenda(d->ButtonValider);
        },
        [&] { DoubleCliquer(premiere, 1); }));
    EXPECT_EQ(debutVu, premiere - 3);
    const std::vector<LigneEvenementAgenda> v = Evenements();
    const LigneEvenementAgenda* e = Titre(v, "Stage d'accueil");
    ASSERT_NE(e, nullptr) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(e->DateDebut, premiere - 3);
    EXPECT_EQ(e->DateFin, premiere + 1);
}

// The same user in consultation: the agenda without its buttons nor its commands; an event opens
// read only, an empty day opens nothing, and nothing is written.
TEST_F(AgendaInternetDemo, ConsultationLectureSeule) {
    ASSERT_NO_FATAL_FAILURE(OuvrirGestionnaire());
    ASSERT_NO_FATAL_FAILURE(OuvrirAgenda());
    // The Wednesday of week 1. The day after it is used later as the empty day.
    const double jour = std::floor(JourEssai(1) + 2);
    {
        TCrochetTable crochet;
        // The times are fractions of a day: 0.75 is 18:00 and 0.8 is 19:12, which is why the
        // dialog's end hour is expected to read "19".
        ASSERT_TRUE(CreerEvenement("Conseil", false, 0x33CCFF, jour, jour, 0.75, 0.8, "Salle 12", true));
    }
    // Saved before closing, because the event must be in the file that the consultation session
    // opens.
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();

    // The same account connects again, this time with the consultation switch. Its rights are
    // unchanged, so what is missing from the screen afterwards is due to the access mode.
    ASSERT_TRUE(connexion_->Connecter(kGestionnaireAgenda, [] { return ConnecterEtChoisirModeAcces({"/consultation"}); }));
    ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_FALSE(ModeAccesEnModification());
    ASSERT_NO_FATAL_FAILURE(OuvrirAgenda());
    TFicheAffInternetAgenda* a = FicheAffInternetAgenda;
    EXPECT_FALSE(a->PanelBoutons->isVisible());
    QTest::mouseClick(Grille()->Client(), Qt::LeftButton, {}, PointDuJour(jour, 1));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(Grille()->ObjetSelectionne(), 0u);
    // Checked with an event selected, when two of these commands would be on in modification mode.
    // An empty selection therefore cannot explain their being off.
    for (const char* commande : {"CmdCreerEvenementAgenda", "CmdModifierEvenementAgenda", "CmdSupprimerEvenementAgenda"})
        EXPECT_FALSE(RegistreCoquille().Active(commande)) << commande;

    // Starts at -1 so that an action that never ran cannot pass for the expected 0.
    int entrees = -1;
    ASSERT_TRUE(essai_coquille::PendantModal(
        DialogueEvenementAgenda,
        [&](QWidget*) {
            TFicheAffInternetSaisieEvenement* d = FicheAffInternetSaisieEvenement;
            EXPECT_EQ(d->Titre, "Conseil");
            EXPECT_EQ(d->EditFinHeure->Caption(), "19");
            for (QWidget* w : std::initializer_list<QWidget*>{d->EditTitre, d->SaisieDateDebut, d->SaisieDateFin, d->EditDebutHeure,
                                                              d->CheckBoxSansHoraire, d->PanelCouleur, d->PanelMemo, d->ButtonClasse,
                                                              d->ButtonProfesseur, d->CheckBoxPublie, d->ButtonValider})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            EXPECT_TRUE(d->ButtonAnnuler->isEnabled());
            // No answer is supplied, as no entry should open. The mouse click meets a disabled
            // label, which receives no mouse event, so the handler is also called directly to
            // check that it refuses by itself.
            entrees = ::essai::RepondreSaisies({}, [&] {
                QTest::mouseClick(d->EditTitre, Qt::LeftButton, {}, QPoint(10, 10));
                d->EditTitreMouseUp();
            });
            test::SauverImage(d, "agenda-saisie-evenement-consultation-gestionnaire-agenda");
            CliquerAgenda(d->ButtonAnnuler);
        },
        [&] { DoubleCliquer(jour, 1); }));
    EXPECT_EQ(entrees, 0) << "no entry opens over the title";
    // The action cancels the dialog if it opens after all, so a failure here does not leave the
    // test waiting.
    EXPECT_FALSE(essai_coquille::PendantModal(
        DialogueEvenementAgenda, [](QWidget*) { FicheAffInternetSaisieEvenement->SetModalResult(vcl::mrCancel); },
        [&] { DoubleCliquer(jour + 1, 2); }))
        << "an empty day opens nothing in consultation";
    const std::vector<LigneEvenementAgenda> v = Evenements();
    const LigneEvenementAgenda* e = Titre(v, "Conseil");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->DateDebut, jour);
    // Looking at an event and cancelling must not mark the base as changed, or closing a
    // consultation would have something to save.
    EXPECT_FALSE(BaseModifiee());
    test::SauverImage(f, "agenda-mois-consultation-gestionnaire-agenda");
}

// A teacher whose profile, made by the supervisor on the profiles screen, gives the agenda: he sees
// it, without the three buttons, and the Edit menu's commands stay off.
class AgendaInternetEnseignantDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::ConnexionNotes connexion;
};

TEST_F(AgendaInternetEnseignantDemo, EnseignantVoitLAgendaSansBoutons) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 860));
    const uint32_t professeur = 2;
    ASSERT_TRUE(AtteindrePageProfesseurs());
    // The profile is made and reduced on this page before the list page is opened, since a profile
    // must exist before it can be given to the teacher there.
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageAutorisationsProfesseurs));
    const uint32_t profil = ::essai::CreerProfilALEcran("Agenda seul");
    ASSERT_NE(profil, 0u) << essai_coquille::MessagesVus(messages);
    // All the other rights of the new profile are taken away, so what the teacher sees of the
    // agenda comes from this single one.
    ASSERT_TRUE(::essai::GarderSeulsDroitsALEcran({kGenreProfConsulterAgenda}));
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageListeProfesseurs));
    ASSERT_TRUE(::essai::ChoisirProfilDansLaListe(professeur, profil));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, professeur, true));
    ASSERT_TRUE(ModeEnseignant());
    // The two answers differ for the same user: the first holds in teacher mode, the second is the
    // right outside it, which the other account had. The screen must not offer the buttons on the
    // strength of the first.
    ASSERT_TRUE(AdministrationEcrans.AutoriseSaisieAgenda());
    ASSERT_FALSE(AdministrationEcrans.AutoriseSaisieAgendaHorsModeEnseignant(0));

    ASSERT_TRUE(CliquerOnglet(kOngletInternet));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(PageNetAffichee(), kPageNetAgenda + 1);
    TFicheAffInternetAgenda* a = FicheAffInternetAgenda;
    ASSERT_NE(a, nullptr);
    // The casts give the three buttons one common type, which the braced list needs in order to be
    // looped over.
    for (QWidget* b : {static_cast<QWidget*>(a->BoutonCreer), static_cast<QWidget*>(a->BoutonModifier), static_cast<QWidget*>(a->BoutonSupprimer)})
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
    // These tell whether each action is possible, apart from what is displayed. Hidden buttons
    // alone would not prove that the commands are off.
    EXPECT_FALSE(CreerAgendaInternetPossible());
    EXPECT_FALSE(ModifierAgendaInternetPossible());
    EXPECT_FALSE(SupprimerAgendaInternetPossible());
    test::SauverImage(f, "agenda-enseignant-sans-boutons");
}

} // namespace agenda_internet_demo
} // namespace
} // namespace tvl::essai_demo
