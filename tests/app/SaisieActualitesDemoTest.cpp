// The news item's entry panel and its modification dialog in the real program on the demonstration
// base, driven with the mouse and the keyboard. An office user given the news rights on the users
// screen types an item, its body, its signatory and its audience, is refused a title another item
// bears in another case, sets an answer and its length, a month of a school year moved to start on
// 5 September, weeks on the grid, and validates it; an answered item's answer box is frozen; the
// base saved and opened again. A teacher whose profile, made by the supervisor on the profiles
// screen, gives the news entry edits an item in the dialog: Valider off without title, body or
// audience, Annuler leaves the audience, a change of case alone accepted, a case clash refused, an
// item starting today published.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ActualitesDemoEssai.h"
#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "PendantModalEssai.h"
#include "ProfesseursEssai.h"
#include "SaisiesEnPlaceEssai.h"
#include "app/FicheMenus.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "foundation/DateHeure.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "tables/TvlChainesTexte.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/web/TvlCategories.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "web/InternetInfosDiverses.h"
#include "web/ListeReponsesInternet.h"
#include "web/ModificationsInfosDiverses.h"
#include "web/PeriodesInfosDiverses.h"
#include "web/SaisiesInfosDiverses.h"
#include "web/SelectionInternetNiveau.h"

namespace tvl::essai_demo {
namespace {
namespace saisie_actualites_demo {

using essai_coquille::PendantModal;

// The teachers' profile places of the news rights and of the spell checker.
constexpr int kGenreProfConsulterActualites = 3, kGenreProfSaisirActualites = 4, kGenreProfCorrecteur = 39;

// A plain global because AujourdhuiPeriodes is a function pointer and cannot carry a captured
// value. It stays 0 until AnneeDu5Septembre sets it, so a test that compares dates with "today"
// must call that first.
double gAujourdhui = 0;
double AujourdhuiEssai() { return gAujourdhui; }

// The source literals are UTF-8 while the program's captions and messages are compared as ANSI
// bytes, so an expected text with an accent has to go through here. Texts in plain ASCII are the
// same in both and are written directly.
std::string Ansi(const char* utf8) { return win::FromQString(QString::fromUtf8(utf8)); }

// Reads the global at each call instead of keeping a pointer: the timers and PendantModal ask
// again and again until the window is there, and before that it may be null.
QWidget* Selection() { return FicheListeSelectionInternetNiveau; }
QWidget* Dialogue() { return FicheAffInternetModificationsInformationsDiverses; }

// Clicks close to the left edge, where a check box or radio button has its mark: a control 200
// wide is hit at x = 8, one 10 wide at x = 5. A hidden control fails here. The asserts leave only
// this function, so a caller that must stop wraps the call in ASSERT_NO_FATAL_FAILURE.
void Clic(QWidget* w, Qt::KeyboardModifiers m = {}) {
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton, m, QPoint(std::min(8, w->width() / 2), w->height() / 2));
}

// The chooser answered: every class ticked then Valider, or Annuler.
void RepondreSelection(bool cocher) {
    // Taken without a null check: the callers come here only once the chooser has been seen on
    // screen.
    TFicheListeSelectionInternetNiveau* s = FicheListeSelectionInternetNiveau;
    if (cocher) {
        QTest::mouseClick(s->BtnCocher, Qt::LeftButton);
        QTest::mouseClick(s->BtnValider, Qt::LeftButton);
    } else {
        QTest::mouseClick(s->BtnAnnuler, Qt::LeftButton);
    }
}

// A date typed in a date field and the entry ended with Enter.
void TaperDate(vcl::TDateTimePicker* d, double date) {
    // Ctrl+A first, so the typed text replaces the old date instead of being added to it. The loop
    // is then run until idle, so that what follows from the date, such as the other end of the
    // period or the item's record, is up to date when the caller reads it.
    d->setFocus();
    QTest::keyClick(d, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d, QString::fromStdString(DateEnTexteCourt(date)));
    QTest::keyClick(d, Qt::Key_Return);
    essai_coquille::TournerJusquAOisivete();
}

// Clicks the middle of the week's cell on the grid's inner panel. The modifier goes through to the
// click: a plain click selects that week, Ctrl adds or removes it.
void CliquerSemaine(TCustomDomaine* d, int semaine, Qt::KeyboardModifiers m = {}) {
    TCustomPanelDomaine* p = d->PanelSemaines();
    const vcl::TRect r = p->RectCellule(semaine);
    QTest::mouseClick(p, Qt::LeftButton, m, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    essai_coquille::TournerJusquAOisivete();
}

// The item holds only a reference to its body, and the text is fetched from the text table. An
// item without body gives the empty string that t starts with.
std::string Corps(const InformationDiverse& i) {
    std::string t;
    RecupererTexteChaine(i.CorpsMessage, t);
    return t;
}

// The guard holds AujourdhuiPeriodes for the length of one test, so AnneeDu5Septembre can replace
// it without putting it back itself.
class SaisieActualitesDemo : public PageActualitesDemoEssai {
public:
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};

    // The school year moved to start on Thursday 5 September of its year; "today" a Monday of October.
    void AnneeDu5Septembre() {
        // Keeps the year of the base's calendar and changes only day and month: a first day in
        // 2024 gives 5 September 2024 and a "today" of 14 October 2024. It writes into the open
        // base, so it comes after the opening, and before the news page is shown so that the page
        // is built on the new dates.
        CalendrierBase c = LireCalendrier();
        int32_t a, m, j;
        DecoderDate(c.PremierJour, a, m, j);
        c.PremierJour = EncoderDate(a, 9, 5);
        EcrireCalendrier(c);
        gAujourdhui = EncoderDate(a, 10, 14);
        AujourdhuiPeriodes = &AujourdhuiEssai;
    }
    // The tests ask for the panel again after a selection or a publication instead of trusting the
    // pointer they had before.
    static TFicheAffInternetSaisiesInformationsDiverses* Panneau() { return FicheAffInternetSaisiesInformationsDiverses; }
    // The category shown accepting answers, as its list's box sets it.
    static bool CategorieAvecReponses() { return CategorieAvecReponse(ListeInfosDiversesCategorie()); }
    // The record of the item of that title, 0 when none.
    static uint32_t NumeroDe(const std::string& titre) {
        // Goes through the records from 1 to the table's capacity and skips those that give no
        // item. The comparison is by exact letters, so "Sortie au musee" is not found once it has
        // become "Sortie au Musee". 0 can mean "none" since the numbering begins at 1, and a
        // missing table gives it too.
        TTableStockage* t = UniteInformationsDiverses().Table();
        for (uint32_t n = 1; t && n <= StockageCapacite(t); ++n)
            if (const auto i = LireEnregistrement<InformationDiverse>(n); i && i->Titre.Texte() == titre) return n;
        return 0;
    }
};

// One item is carried through the whole test and each stage starts from what the one before left.
// The dates go from the thirteenth month to week 7, then to a single day, and that last state is
// what the reopened base must give back.
TEST_F(SaisieActualitesDemo, ItemSaisiAuPanneauValidePourPublicationEtRetrouveALaReouverture) {
    ASSERT_NO_FATAL_FAILURE(OuvrirRedacteur());
    ASSERT_NO_FATAL_FAILURE(AnneeDu5Septembre());
    ASSERT_NO_FATAL_FAILURE(OuvrirActualites());
    ASSERT_EQ(ModeInfosDiverses(), kModeInfosDiversesSaisie);
    EXPECT_TRUE(CategorieAvecReponses()) << "the demonstration's first category takes answers";
    TFicheAffInternetSaisiesInformationsDiverses* p = Panneau();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->PanelSaisie->isVisible());

    // Two items are needed: "Conseil de classe" bears the title that will be refused and later
    // receives an answer, while "Reunion des parents" is the one edited.
    EXPECT_EQ(TaperDansLigneCreation("Conseil de classe"), 1);
    EXPECT_EQ(TaperDansLigneCreation("Reunion des parents"), 1);
    ASSERT_NO_FATAL_FAILURE(Selectionner("Reunion des parents"));
    p = Panneau();
    ASSERT_TRUE(p->SaisieAutorisee);
    // The field's caption begins with a space that belongs to its display. The list line and the
    // record hold the title without it, as the checks after a refusal show.
    EXPECT_EQ(p->EditTitre->Caption(), " Reunion des parents");
    // an item without body or audience cannot be validated
    EXPECT_FALSE(p->CheckBoxSeraPublie->isEnabled());
    EXPECT_EQ(p->CheckBoxSeraPublie->Caption(), "Valider pour publication");
    EXPECT_EQ(p->BoutonImagePublication->property("Glyphe").toString(), "InfoNonPub");
    EXPECT_EQ(p->PanelPublic->Caption(), TraduireCle("EcnAffInternetSaisiesActualitesAucuneClasse"));

    // a title another item bears, exactly or in another case: refused, old title kept; the boxes
    // still answer afterwards
    for (const char* pris : {"Conseil de classe", "CONSEIL DE CLASSE"}) {
        // Emptied at each turn so that the comparison below proves exactly one message per
        // refusal. The 1 returned by RepondreSaisies shows that the entry did open and was
        // answered, so the title was refused at validation and not at the click.
        messages.clear();
        EXPECT_EQ(::essai::RepondreSaisies({pris}, [&] { Clic(p->EditTitre); }), 1);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(messages, std::vector<std::string>{Ansi("Ce nom est déjà dans la liste !\r\nModification du titre impossible.")}) << pris;
        EXPECT_EQ(p->EditTitre->Caption(), " Reunion des parents");
        // The old title is checked in the three places that could differ: the field, the list line
        // and the record.
        EXPECT_EQ(ListeInfosDiversesLigneSelectionnee()->Titre, "Reunion des parents");
        EXPECT_TRUE(Item("Reunion des parents"));
        EXPECT_FALSE(p->EnCours);
    }
    if (CategorieAvecReponses()) {
        ASSERT_TRUE(p->GroupBoxReponse->isVisible());
        ASSERT_NO_FATAL_FAILURE(Clic(p->CheckBoxReponse));
        essai_coquille::TournerJusquAOisivete();
        EXPECT_TRUE(p->CheckBoxReponse->Checked()) << "the box reacts after a refused title";
        // Ticking the box gives the item the yes/no kind at once, which is the starting point for
        // the other kinds tried later.
        EXPECT_EQ(Item("Reunion des parents")->GenreReponse, kReponseOuiNon);
        EXPECT_TRUE(p->RadioButtonOuiNon->isChecked());
    }

    // the body typed, Tab to the signatory, Enter from it to the audience, where every class is ticked
    p->EditCorpsMessage->setFocus();
    // The body is a scrolling editor: mouse events go to its viewport, key events to the widget
    // itself. The click is what puts the body in edition, and the assert below stops the test
    // before keys are typed into a body that would not take them.
    QTest::mouseClick(p->EditCorpsMessage->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    ASSERT_TRUE(SaisiesInfosDiversesCorpsEnEdition());
    QTest::keyClicks(p->EditCorpsMessage, QStringLiteral("Les parents sont invites le 12 novembre."));
    // The chooser opens while the Tab key is still being handled, so the lines after that call
    // cannot answer it. A timer does it from inside the chooser's own loop. The flag is raised
    // before the clicks so that a tick falling during them does not answer a second time.
    bool choisi = false;
    QTimer selection;
    QObject::connect(&selection, &QTimer::timeout, [&] {
        if (!choisi && Selection() && Selection()->isVisible()) {
            choisi = true;
            RepondreSelection(true);
        }
    });
    selection.start(10);
    EXPECT_EQ(::essai::RepondreSaisies({"La direction"}, [&] { QTest::keyClick(p->EditCorpsMessage, Qt::Key_Tab); }), 1);
    essai_coquille::TournerJusquAOisivete();
    // Stopped only once the loop is idle, since the chooser may open after the signatory's entry
    // has closed.
    selection.stop();
    EXPECT_TRUE(choisi) << "Enter on the signatory moves to the classes button";
    EXPECT_FALSE(SaisiesInfosDiversesCorpsEnEdition());
    auto item = Item("Reunion des parents");
    ASSERT_TRUE(item);
    EXPECT_EQ(Corps(*item), "Les parents sont invites le 12 novembre.");
    EXPECT_EQ(item->Signataire.Texte(), "La direction");
    EXPECT_GT(ClassesDeInformationDiverse(InformationDiverseCouranteNumero()).size(), 0u);
    // The label and the "no class" text take each other's place: with an audience the label shows
    // and the panel's caption is empty.
    EXPECT_TRUE(p->LabelClassesSelectionnees->isVisible());
    EXPECT_EQ(p->PanelPublic->Caption(), "");
    EXPECT_FALSE(ListeInfosDiversesLigneSelectionnee()->Public.empty());
    EXPECT_TRUE(p->CheckBoxSeraPublie->isEnabled()) << "title, body and audience: it can be validated";

    // a text answer of 5 characters is 10, "abc" is ignored, 2000 is 1000
    if (CategorieAvecReponses()) {
        ASSERT_NO_FATAL_FAILURE(Clic(p->RadioButtonTextuelle));
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(Item("Reunion des parents")->GenreReponse, kReponseTextuelle);
        // The text kind comes with a length of 100, shown with the same leading space as the
        // title.
        EXPECT_EQ(p->EditTailleReponse->Caption(), " 100");
        int ouvertes = 0;
        QTimer fermer;
        QObject::connect(&fermer, &QTimer::timeout, [&] {
            // Each length entry ends with Enter, which moves to the classes button and opens the
            // chooser. It is answered with Annuler so that the audience ticked earlier stays, and
            // counted: three entries, three openings, the ignored "abc" included.
            if (Selection() && Selection()->isVisible()) RepondreSelection(false), ++ouvertes;
        });
        fermer.start(10);
        // Each row gives what is typed, what is shown and what is stored. The order matters: "abc"
        // expects 10 only because the row before left 10. The 1000 of the last row is the length
        // looked for after the reopening.
        for (const auto& [tape, montre, stocke] : std::vector<std::tuple<const char*, const char*, int32_t>>{
                 {"5", " 10", 10}, {"abc", " 10", 10}, {"2000", " 1000", 1000}}) {
            EXPECT_EQ(::essai::RepondreSaisies({tape}, [&] { Clic(p->EditTailleReponse); }), 1);
            essai_coquille::TournerJusquAOisivete();
            EXPECT_EQ(p->EditTailleReponse->Caption(), montre) << tape;
            EXPECT_EQ(Item("Reunion des parents")->TailleReponse, stocke) << tape;
        }
        fermer.stop();
        EXPECT_EQ(ouvertes, 3) << "Enter on the length moves to the classes button";
    }

    // the thirteenth month of a year from 5 September, then the free choice keeping its dates
    const CalendrierBase c = LireCalendrier();
    int32_t an, mois, jour;
    DecoderDate(c.PremierJour, an, mois, jour);
    // The 24 entries have places 0 to 23: ten that are not months, then the thirteen months at 10
    // to 22, then the free choice at 23. A year starting on 5 September reaches into the next
    // September, which makes the thirteenth month, at 10 + 12 = 22.
    ASSERT_EQ(p->ComboPeriode->NombreItems(), 10 + 13 + 1);
    EXPECT_EQ(p->ComboPeriode->Item(22), "Septembre " + std::to_string(an + 1));
    p->ComboPeriode->setFocus();
    // End goes to the free choice at 23 and Up comes back to 22. The keyboard is used instead of
    // setting the index so that the panel reacts as it does to a user.
    QTest::keyClick(p->ComboPeriode, Qt::Key_End);
    QTest::keyClick(p->ComboPeriode, Qt::Key_Up);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(p->ComboPeriode->ItemIndex(), 22);
    const double treizieme = EncoderDate(an + 1, 9, 1);
    EXPECT_EQ(std::floor(p->SaisieDateDebut->Date()), treizieme);
    item = Item("Reunion des parents");
    EXPECT_EQ(item->DateDePublicationDebut, treizieme);
    EXPECT_EQ(item->DateDePublicationFin, std::floor(p->SaisieDateFin->Date()));
    // The start is exact but the end is only bounded, between the 1st and the 30th of that
    // September, while the record must agree to the day with the date field.
    EXPECT_GE(item->DateDePublicationFin, treizieme);
    EXPECT_LE(item->DateDePublicationFin, EncoderDate(an + 1, 9, 30));
    QTest::keyClick(p->ComboPeriode, Qt::Key_End);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(p->ComboPeriode->ItemIndex(), 23);
    EXPECT_EQ(Item("Reunion des parents")->DateDePublicationDebut, treizieme) << "the free choice keeps the dates";

    // one week clicked on the grid; then that week unticked alone: the grid takes it back
    const double lundi = LundiSemaine1InfosDiverses();
    EXPECT_EQ(p->DomainePublication->Libelle(), "Semaines");
    ASSERT_NO_FATAL_FAILURE(CliquerSemaine(p->DomainePublication, 7));
    item = Item("Reunion des parents");
    EXPECT_EQ(item->DateDePublicationDebut, lundi + 42);
    EXPECT_EQ(item->DateDePublicationFin, lundi + 48);
    ASSERT_NO_FATAL_FAILURE(CliquerSemaine(p->DomainePublication, 7, Qt::ControlModifier));
    // Ctrl on the only ticked week would leave the item with no period. The grid takes the week
    // back and the record keeps lundi + 42.
    EXPECT_TRUE(p->DomainePublication->Domaine.Contient(7)) << "an empty grid gets its weeks back";
    EXPECT_EQ(Item("Reunion des parents")->DateDePublicationDebut, lundi + 42);
    // the first day typed after the last: the last follows
    ASSERT_NO_FATAL_FAILURE(TaperDate(p->SaisieDateDebut, lundi + 50));
    // lundi + 50 is the Wednesday of week 8, two days after the old end at lundi + 48. The end is
    // pulled along to the same day, so the period becomes a single day instead of ending before it
    // starts.
    EXPECT_EQ(std::floor(p->SaisieDateFin->Date()), lundi + 50);
    EXPECT_EQ(Item("Reunion des parents")->DateDePublicationFin, lundi + 50);

    // validated for publication, outside its period: waiting
    ASSERT_NO_FATAL_FAILURE(Clic(p->CheckBoxSeraPublie));
    essai_coquille::TournerJusquAOisivete();
    p = Panneau();
    // InfoPubliee records only that the item was validated, while Etat also looks at the period
    // and at "today". With a week 1 starting on Monday 2 September, lundi + 50 is 22 October,
    // still ahead of 14 October, hence a validated item that is waiting.
    EXPECT_EQ(Item("Reunion des parents")->InfoPubliee, 1);
    EXPECT_EQ(ListeInfosDiversesLigneSelectionnee()->Etat, kInfoHorsPeriode);
    EXPECT_EQ(p->CheckBoxSeraPublie->Caption(),
              Ansi("Publiée du ") + DateEnTexteCourt(lundi + 50) + Ansi(" jusqu'au ") + DateEnTexteCourt(lundi + 50));
    EXPECT_EQ(p->BoutonImagePublication->property("Glyphe").toString(), "InfoPubAtt");
    test::SauverImage(f, "actualites-mode-saisie-redacteur-actualites");

    // an answered item: its answer box can no longer change
    if (CategorieAvecReponses()) {
        ASSERT_NO_FATAL_FAILURE(Selectionner("Conseil de classe"));
        ASSERT_NO_FATAL_FAILURE(Clic(Panneau()->CheckBoxReponse));
        essai_coquille::TournerJusquAOisivete();
        // Puts the table's current record on the item selected in the list, which the next line
        // needs to read the right number.
        ASSERT_TRUE(ListeInfosDiversesPositionnerItem());
        const uint32_t conseil = InformationDiverseCouranteNumero();
        const uint8_t choix[7] = {1, 0, 0, 0, 0, 0, 0};
        bool repondu = false;
        // Not every number need belong to a pupil who can answer, so they are tried from 1 until
        // one answer is created. The loop stops there: a single answer must be enough to freeze
        // the box.
        for (uint32_t eleve = 1; eleve < 200 && !repondu; ++eleve)
            repondu = ReponseQuestionnaireCreer(conseil, eleve, choix, gAujourdhui, 0, false);
        ASSERT_TRUE(repondu);
        // The answer was written straight into the table, behind the panel's back. Going to the
        // other item and coming back makes the panel read the item again.
        ASSERT_NO_FATAL_FAILURE(Selectionner("Reunion des parents"));
        ASSERT_NO_FATAL_FAILURE(Selectionner("Conseil de classe"));
        p = Panneau();
        EXPECT_TRUE(p->CheckBoxReponse->Checked());
        EXPECT_FALSE(p->CheckBoxReponse->isEnabled()) << "one answer freezes the answer box";
        EXPECT_FALSE(p->RadioButtonTextuelle->isEnabled());
    }

    // From here the records come from the saved base. The item is found again by its title, and
    // its number too, instead of using what was read before the closing.
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    item = Item("Reunion des parents");
    ASSERT_TRUE(item);
    EXPECT_EQ(Corps(*item), "Les parents sont invites le 12 novembre.");
    EXPECT_EQ(item->Signataire.Texte(), "La direction");
    EXPECT_EQ(item->InfoPubliee, 1);
    EXPECT_EQ(item->DateDePublicationDebut, lundi + 50);
    EXPECT_EQ(item->DateDePublicationFin, lundi + 50);
    EXPECT_GT(ClassesDeInformationDiverse(NumeroDe("Reunion des parents")).size(), 0u);
    // The item's own category is asked, so the check does not depend on which category the list
    // shows after the reopening.
    if (CategorieAvecReponse(item->NumeroCategorie)) {
        EXPECT_EQ(item->GenreReponse, kReponseTextuelle);
        EXPECT_EQ(item->TailleReponse, 1000);
    }
}

QWidget* ListesReponses() { return FicheListeSelectionInternetListeReponse; }

// Clicks the row's first column. The callers use row 1 for each new entry: "Soir" is typed there
// just as "Matin" was, so the creation row stays under the headings while the list grows.
void CliquerCellule(TVyxStringList* l, int row) {
    vcl::TRect r;
    l->RectangleCellule(0, row, r);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    QApplication::processEvents();
}

// "Liste": without a list yet, the answer lists dialog opens; Annuler leaves the kind shown; a list
// made there and validated goes to the item, which takes the kind; its button opens the dialog again.
TEST_F(SaisieActualitesDemo, ChoixDansUneListeSeulementQuandLItemEnAUne) {
    // The same radio button is clicked twice, first with the dialog cancelled and then with a list
    // made in it. Only the second may change the item's kind, which shows that the click alone
    // stores nothing.
    ASSERT_NO_FATAL_FAILURE(OuvrirRedacteur());
    ASSERT_NO_FATAL_FAILURE(OuvrirActualites());
    ASSERT_TRUE(CategorieAvecReponses());
    EXPECT_EQ(TaperDansLigneCreation("Choix du menu"), 1);
    ASSERT_NO_FATAL_FAILURE(Selectionner("Choix du menu"));
    TFicheAffInternetSaisiesInformationsDiverses* p = Panneau();
    ASSERT_NO_FATAL_FAILURE(Clic(p->CheckBoxReponse));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(p->RadioButtonEnumere->isEnabled());
    EXPECT_FALSE(p->ButtonEnumere->isEnabled()) << "the list button goes with the list kind";

    // The title is copied while the dialog is up, since it can only be checked once PendantModal
    // has returned and the dialog is closed.
    std::string titre;
    EXPECT_TRUE(PendantModal(
        ListesReponses,
        [&](QWidget* w) {
            titre = vcl::QStringToAnsi(w->windowTitle());
            QTest::mouseClick(FicheListeSelectionInternetListeReponse->BtnAnnuler, Qt::LeftButton);
        },
        [&] { Clic(p->RadioButtonEnumere); }));
    essai_coquille::TournerJusquAOisivete();
    // The two ways into the dialog give titles that differ by one space: two after "Liste" from
    // the radio button here, one from the list button further down. The comparison is exact, so
    // the literals must keep that.
    EXPECT_EQ(titre, Ansi("Liste  des réponses"));
    // Annuler puts back both sides: the record keeps yes/no and the radio buttons show it again,
    // although the user clicked the other one.
    EXPECT_EQ(Item("Choix du menu")->GenreReponse, kReponseOuiNon) << "no list: the kind stays";
    EXPECT_TRUE(p->RadioButtonOuiNon->isChecked());
    EXPECT_FALSE(p->RadioButtonEnumere->isChecked());

    EXPECT_TRUE(PendantModal(
        ListesReponses,
        [&](QWidget*) {
            TFicheListeSelectionInternetListeReponse* l = FicheListeSelectionInternetListeReponse;
            // The list is made first and its answers after it, in the dialog's second list. Each
            // entry must open exactly once, hence the three separate counts of 1.
            EXPECT_EQ(::essai::RepondreSaisies({"Horaires"}, [&] { CliquerCellule(l->ListeSelection, 1); }), 1);
            EXPECT_EQ(::essai::RepondreSaisies({"Matin"}, [&] { CliquerCellule(l->ListeSelectionReponse, 1); }), 1);
            EXPECT_EQ(::essai::RepondreSaisies({"Soir"}, [&] { CliquerCellule(l->ListeSelectionReponse, 1); }), 1);
            QTest::mouseClick(l->BtnValider, Qt::LeftButton);
        },
        [&] { Clic(p->RadioButtonEnumere); }));
    essai_coquille::TournerJusquAOisivete();
    p = Panneau();
    auto item = Item("Choix du menu");
    ASSERT_TRUE(item);
    // 0 means that the item has no list. This stops the test before the name is looked up, and
    // prints the messages seen, which may tell why the list was not taken.
    ASSERT_NE(item->NumeroEnumere, 0u) << essai_coquille::MessagesVus(messages);
    std::string nom;
    EnumereDonnerNom(item->NumeroEnumere, nom);
    EXPECT_EQ(nom, "Horaires");
    EXPECT_EQ(item->GenreReponse, kReponseListe);
    EXPECT_TRUE(p->RadioButtonEnumere->isChecked());
    EXPECT_TRUE(p->PanelEnumere->isVisible());
    EXPECT_EQ(p->LabelEnumere->Caption(), "(Horaires - ");
    EXPECT_TRUE(p->ButtonEnumere->isEnabled());
    // The length belongs to the text kind, so its field is empty for an item answered from a list.
    EXPECT_EQ(p->EditTailleReponse->Caption(), "");

    // Emptied so that the title from the first opening cannot be taken for this one if the dialog
    // does not come.
    titre.clear();
    EXPECT_TRUE(PendantModal(
        ListesReponses,
        [&](QWidget* w) {
            titre = vcl::QStringToAnsi(w->windowTitle());
            QTest::mouseClick(FicheListeSelectionInternetListeReponse->BtnAnnuler, Qt::LeftButton);
        },
        [&] { Clic(p->ButtonEnumere); }));
    EXPECT_EQ(titre, Ansi("Liste des réponses"));
    test::SauverImage(f, "actualites-mode-saisie-liste-redacteur-actualites");

    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    item = Item("Choix du menu");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GenreReponse, kReponseListe);
    EnumereDonnerNom(item->NumeroEnumere, nom);
    EXPECT_EQ(nom, "Horaires");
}

// An office user who may read the news but not enter them: the panel shows the item, silver, and
// opens nothing.
const essai_comptes::DroitDecoche kDecocheSaisieActualites{"GBInternet", "SBSaisieActualites", Droit::SBSaisieActualites};
// The boxes unticked on the users screen include the news entry, while the right to read the news
// stays. The first two asserts of the test below check that the account came out that way: access
// yes, entry no.
const essai_comptes::CompteALEcran kCompteLecteurActualites{{"LA", "LECTURE"}, "Lecteur des actualites", "Lecture",
                                                            {kDecocheAgendaActualites, kDecocheMenusActualites, kDecocheSaisieActualites},
                                                            {Droit::SBAccesActualites}};

TEST_F(SaisieActualitesDemo, SansLeDroitDeSaisieLePanneauMontreSansRienOuvrir) {
    ASSERT_NO_FATAL_FAILURE(ConnecterCompteInternet(kCompteLecteurActualites, {}, 1400, 900));
    ASSERT_TRUE(AdministrationEcrans.AutoriseAccesActualites());
    ASSERT_FALSE(AdministrationEcrans.AutoriseSaisieActualites());
    ASSERT_NO_FATAL_FAILURE(OuvrirActualites());
    // an item written by another user: the list follows the items table
    const double y0 = std::floor(LireCalendrier().PremierJour);
    ASSERT_TRUE(InformationDiverseCreer(ListeInfosDiversesCategorie(), 0, "Fete du college", "", "La direction", kReponseOuiNon, y0, y0,
                                        y0 + 30, false, CreerTexteChaine("Venez nombreux."), 100));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(Selectionner("Fete du college"));
    TFicheAffInternetSaisiesInformationsDiverses* p = Panneau();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->SaisieAutorisee);
    EXPECT_EQ(p->EditTitre->Caption(), " Fete du college");
    EXPECT_EQ(p->EditCorpsMessage->Texte(), "Venez nombreux.");
    EXPECT_EQ(p->EditTitre->Color(), vcl::clSilver);
    EXPECT_TRUE(p->EditCorpsMessage->isReadOnly());
    // No answer is prepared, so the 0 means that no entry opened. Clic itself fails on a hidden
    // field, so the field was there and really was clicked.
    EXPECT_EQ(::essai::RepondreSaisies({}, [&] { Clic(p->EditTitre); }), 0) << "no entry opens";
    EXPECT_EQ(::essai::RepondreSaisies({}, [&] { Clic(p->EditSignataire); }), 0);
    // The box still shows that the item takes answers, though it cannot be changed: the panel
    // displays the item's state and only blocks its controls.
    EXPECT_TRUE(p->CheckBoxReponse->Checked());
    EXPECT_FALSE(p->CheckBoxReponse->isEnabled());
    EXPECT_FALSE(p->RadioButtonOuiNon->isEnabled());
    EXPECT_FALSE(p->ComboPeriode->isEnabled());
    EXPECT_FALSE(p->SaisieDateDebut->isEnabled());
    EXPECT_FALSE(p->DomainePublication->isEnabled());
    EXPECT_FALSE(p->ButtonClasse->isEnabled());
    EXPECT_FALSE(p->CheckBoxSeraPublie->isEnabled());
    test::SauverImage(f, "actualites-mode-saisie-lecteur-actualites-sans-saisie");
}

// A teacher whose profile gives the news entry, made by the supervisor on the profiles screen.
class ModificationActualitesEnseignantDemo : public SaisieActualitesDemo {
public:
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant};
    ::essai::ConnexionNotes connexion;

    // The supervisor's session comes first because only there can the profile be made and given to
    // the teacher. The base is then opened again as that teacher, and the last three asserts check
    // that the rights are in force in his own session. The calendar is moved in the first session
    // and is found again in the second.
    void OuvrirEnseignant() {
        ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1400, 900));
        ASSERT_NO_FATAL_FAILURE(AnneeDu5Septembre());
        const uint32_t professeur = 2;
        ASSERT_TRUE(AtteindrePageProfesseurs());
        ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageAutorisationsProfesseurs));
        const uint32_t profil = ::essai::CreerProfilALEcran("Actualites");
        ASSERT_NE(profil, 0u) << essai_coquille::MessagesVus(messages);
        // Just these three rights are left on the new profile, so what the tests can do comes from
        // them and not from rights the profile had at its creation.
        ASSERT_TRUE(::essai::GarderSeulsDroitsALEcran({kGenreProfConsulterActualites, kGenreProfSaisirActualites, kGenreProfCorrecteur}));
        ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageListeProfesseurs));
        ASSERT_TRUE(::essai::ChoisirProfilDansLaListe(professeur, profil));
        ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, professeur, true));
        ASSERT_TRUE(ModeEnseignant());
        ASSERT_TRUE(AdministrationEcrans.AutoriseSaisieActualites());
        ASSERT_TRUE(ModeAccesEnModification());
    }
    // The dialog opened with the list's Modifier button; `action` runs in it.
    bool Modifier(const std::function<void(TFicheAffInternetModificationsInformationsDiverses*)>& action) {
        // The click on Modifier does not return while the dialog is open, so `action` is run from
        // within it and has to end by closing it with Valider or Annuler. The result tells whether
        // the dialog was seen at all: without that check, a dialog that never opened would skip
        // all the checks inside `action`.
        TFicheAffInternetListeInfosDiverses* e = FicheAffInternetListeInfosDiverses();
        return PendantModal(
            Dialogue, [&](QWidget*) { action(FicheAffInternetModificationsInformationsDiverses); },
            [&] {
                QTest::mouseClick(e->BoutonModifierInfosDiverses, Qt::LeftButton);
                essai_coquille::TournerJusquAOisivete();
            });
    }
    // Uses keys instead of setting an empty text, so the dialog sees the change as a user's and
    // works out Valider again.
    static void Effacer(QWidget* w) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
    }
};

TEST_F(ModificationActualitesEnseignantDemo, DialogueValideSeulementCompletCasseAccepteeAnnulerGardeLePublic) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnseignant());
    ASSERT_NO_FATAL_FAILURE(OuvrirActualites());
    EXPECT_EQ(TaperDansLigneCreation("Kermesse"), 1);
    EXPECT_EQ(TaperDansLigneCreation("Sortie au musee"), 1);
    ASSERT_NO_FATAL_FAILURE(Selectionner("Sortie au musee"));
    // The record number is kept because the title is about to change case: it still finds the
    // item's audience when the old title no longer does.
    const uint32_t sortie = NumeroDe("Sortie au musee");
    ASSERT_NE(sortie, 0u);

    // no body, no audience: Valider off; each missing field turns it off again; Annuler after other
    // classes were chosen leaves the item as it was
    bool vu = Modifier([&](TFicheAffInternetModificationsInformationsDiverses* d) {
        EXPECT_EQ(d->Caption(), TraduireCle("EcnAffInternetListeInfosDiversesModification"));
        EXPECT_EQ(d->ButtonValider->Caption(), TraduireCle("TvlConstValider"));
        EXPECT_EQ(d->EditTitre->Text(), "Sortie au musee");
        EXPECT_FALSE(d->CheckBoxReponse->isEnabled());
        EXPECT_FALSE(d->ButtonValider->isEnabled());
        EXPECT_EQ(d->PanelPublic->Caption(), TraduireCle("EcnAffInternetModificationsActualitesAucuneClasse"));
        d->MemoCorpsMessage->setFocus();
        QTest::keyClicks(d->MemoCorpsMessage, QStringLiteral("Rendez-vous devant le college."));
        EXPECT_FALSE(d->ButtonValider->isEnabled()) << "no audience";
        // The chooser is a second modal window over the dialog, hence the nested PendantModal.
        EXPECT_TRUE(PendantModal(Selection, [](QWidget*) { RepondreSelection(true); }, [&] { Clic(d->ButtonClasse); }));
        EXPECT_TRUE(d->LabelClassesSelectionnees->isVisible());
        EXPECT_TRUE(d->ButtonValider->isEnabled());
        Effacer(d->EditTitre);
        EXPECT_FALSE(d->ButtonValider->isEnabled()) << "no title";
        // The title is typed back so that the next check has only the body missing. Each field is
        // taken away alone, which shows that it is enough by itself to turn Valider off.
        QTest::keyClicks(d->EditTitre, QStringLiteral("Sortie au musee"));
        EXPECT_TRUE(d->ButtonValider->isEnabled());
        Effacer(d->MemoCorpsMessage);
        EXPECT_FALSE(d->ButtonValider->isEnabled()) << "no body";
        Clic(d->ButtonAnnuler);
    });
    ASSERT_TRUE(vu);
    // The classes were chosen and validated in the chooser, yet the item has none: the choice
    // stays in the dialog until the dialog's own Valider.
    EXPECT_EQ(ClassesDeInformationDiverse(sortie).size(), 0u) << "Annuler leaves the audience";
    EXPECT_EQ(Corps(*Item("Sortie au musee")), "");
    // The chooser must not outlive the dialog that opened it.
    EXPECT_FALSE(SelectionInternetExiste());

    // a change of case alone is accepted; body and audience written
    vu = Modifier([&](TFicheAffInternetModificationsInformationsDiverses* d) {
        // Body and audience are given again because the Annuler before threw them away.
        d->MemoCorpsMessage->setFocus();
        QTest::keyClicks(d->MemoCorpsMessage, QStringLiteral("Rendez-vous devant le college."));
        EXPECT_TRUE(PendantModal(Selection, [](QWidget*) { RepondreSelection(true); }, [&] { Clic(d->ButtonClasse); }));
        // Titles are compared without regard to case, so "Sortie au Musee" meets the item's own
        // "Sortie au musee". It passes only if the item is left out of the search for a duplicate,
        // which the empty message list confirms.
        Effacer(d->EditTitre);
        QTest::keyClicks(d->EditTitre, QStringLiteral("Sortie au Musee"));
        Clic(d->ButtonValider);
    });
    ASSERT_TRUE(vu);
    EXPECT_TRUE(messages.empty()) << essai_coquille::MessagesVus(messages);
    auto item = Item("Sortie au Musee");
    ASSERT_TRUE(item) << "the title's case changed";
    EXPECT_EQ(Corps(*item), "Rendez-vous devant le college.");
    EXPECT_GT(ClassesDeInformationDiverse(sortie).size(), 0u);
    EXPECT_EQ(ListeInfosDiversesLigneSelectionnee()->Titre, "Sortie au Musee");
    EXPECT_FALSE(ListeInfosDiversesLigneSelectionnee()->Public.empty());

    // published on the panel for a later period: waiting
    TFicheAffInternetSaisiesInformationsDiverses* p = Panneau();
    ASSERT_NE(p, nullptr);
    // The start is typed first because a start after the end pulls the end along; typing the end
    // last leaves it at the wanted day. From 14 October this gives 3 to 13 November, so the
    // validated item is waiting.
    ASSERT_NO_FATAL_FAILURE(TaperDate(p->SaisieDateDebut, gAujourdhui + 20));
    ASSERT_NO_FATAL_FAILURE(TaperDate(p->SaisieDateFin, gAujourdhui + 30));
    ASSERT_TRUE(p->CheckBoxSeraPublie->isEnabled());
    ASSERT_NO_FATAL_FAILURE(Clic(p->CheckBoxSeraPublie));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(ListeInfosDiversesLigneSelectionnee()->Etat, kInfoHorsPeriode);

    // the title of another item in other letters is refused with the message, the old title kept;
    // the period starting today is still written: published now
    messages.clear();
    vu = Modifier([&](TFicheAffInternetModificationsInformationsDiverses* d) {
        // Two changes go in with one Valider, a title that is refused and a date that is valid, to
        // show that the refusal holds back only the title.
        Effacer(d->EditTitre);
        QTest::keyClicks(d->EditTitre, QStringLiteral("KERMESSE"));
        TaperDate(d->SaisieDateDebut, gAujourdhui);
        // Typing a date turns the period box to its last entry, the free choice.
        EXPECT_EQ(d->ComboPeriode->ItemIndex(), d->ComboPeriode->NombreItems() - 1);
        test::SauverImage(d, "actualites-dialogue-modification-enseignant-profil-actualites");
        Clic(d->ButtonValider);
    });
    ASSERT_TRUE(vu);
    EXPECT_EQ(messages, std::vector<std::string>{Ansi("Ce nom est déjà dans la liste !\r\nModification du titre impossible.")});
    item = Item("Sortie au Musee");
    ASSERT_TRUE(item);
    EXPECT_TRUE(Item("Kermesse"));
    // The start is now "today" and the end is still the today + 30 typed on the panel, so "today"
    // falls inside the period on its first day and the state goes from waiting to published.
    EXPECT_EQ(item->DateDePublicationDebut, gAujourdhui);
    EXPECT_EQ(item->DateDePublicationFin, gAujourdhui + 30);
    EXPECT_EQ(ListeInfosDiversesLigneSelectionnee()->Etat, kInfoPubliee);
    p = Panneau();
    ASSERT_NE(p, nullptr);
    // Once the period has begun the caption drops its start and gives only the end, unlike the
    // "Publiée du" of an item still waiting.
    EXPECT_EQ(p->CheckBoxSeraPublie->Caption(), Ansi("Publiée jusqu'au ") + DateEnTexteCourt(gAujourdhui + 30));
    EXPECT_EQ(p->BoutonImagePublication->property("Glyphe").toString(), "InfoPub");

    // saved, closed and opened again by the teacher
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    // Makes sure that the save went through before the base is closed; otherwise the values read
    // after the reopening would prove nothing.
    ASSERT_FALSE(BaseModifiee());
    // The 2 is the same teacher as in OuvrirEnseignant, so the item is read back under the profile
    // that wrote it.
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(2, ""));
    item = Item("Sortie au Musee");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->InfoPubliee, 1);
    EXPECT_EQ(item->DateDePublicationDebut, gAujourdhui);
    EXPECT_EQ(Corps(*item), "Rendez-vous devant le college.");
    EXPECT_GT(ClassesDeInformationDiverse(NumeroDe("Sortie au Musee")).size(), 0u);
}

// The item deleted while the dialog is open, as another station's deletion taken in would: Valider
// closes it with nothing written and no message of its own, the list giving the one notice.
TEST_F(ModificationActualitesEnseignantDemo, SupprimeePendantLeDialogueLaListeDonneSeuleLAvis) {
    ASSERT_NO_FATAL_FAILURE(OuvrirEnseignant());
    ASSERT_NO_FATAL_FAILURE(OuvrirActualites());
    EXPECT_EQ(TaperDansLigneCreation("Kermesse"), 1);
    ASSERT_NO_FATAL_FAILURE(Selectionner("Kermesse"));
    ASSERT_NE(ListeInfosDiversesLigneSelectionnee(), nullptr);
    // The identifier is kept from the list line because the deletion below needs a way to the
    // record that does not depend on the title or the selection.
    const uint32_t ident = ListeInfosDiversesLigneSelectionnee()->Ident;
    messages.clear();
    const bool vu = Modifier([&](TFicheAffInternetModificationsInformationsDiverses* d) {
        d->MemoCorpsMessage->setFocus();
        QTest::keyClicks(d->MemoCorpsMessage, QStringLiteral("Rendez-vous devant le college."));
        EXPECT_TRUE(PendantModal(Selection, [](QWidget*) { RepondreSelection(true); }, [&] { Clic(d->ButtonClasse); }));
        Effacer(d->EditTitre);
        QTest::keyClicks(d->EditTitre, QStringLiteral("Kermesse du printemps"));
        // InformationDiverseSupprimer takes no argument and acts on the current record, so the
        // record has to be placed just before it.
        ASSERT_TRUE(InformationDiversePlacerParIdent(ident));
        InformationDiverseSupprimer();
        // Lets the list take the deletion in while the dialog is still open, so that Valider is
        // clicked on an item already known to be gone.
        essai_coquille::TournerJusquAOisivete();
        // Valider depends on the fields, which are all filled, and not on the record. It is still
        // on, so the click below really goes through the writing path.
        ASSERT_TRUE(d->ButtonValider->isEnabled());
        Clic(d->ButtonValider);
    });
    ASSERT_TRUE(vu);
    EXPECT_TRUE(messages.empty()) << essai_coquille::MessagesVus(messages);
    // With its item gone the list has no selected line, and the notice stands in its label, not in
    // a message box, which is why the messages stay empty.
    EXPECT_EQ(ListeInfosDiversesLigneSelectionnee(), nullptr);
    ASSERT_NE(FicheAffInternetListeInfosDiverses(), nullptr);
    EXPECT_EQ(FicheAffInternetListeInfosDiverses()->LabelAvis->Caption(), TraduireCle("EcnAffInternetListeInfosDiversesSupprimeeAilleurs"));
    // Neither the old title nor the new one may exist: the first would mean that the deletion was
    // undone, the second that Valider had created the item anew.
    EXPECT_FALSE(Item("Kermesse"));
    EXPECT_FALSE(Item("Kermesse du printemps"));
    EXPECT_FALSE(SelectionInternetExiste());
}

} // namespace saisie_actualites_demo
} // namespace
} // namespace tvl::essai_demo
