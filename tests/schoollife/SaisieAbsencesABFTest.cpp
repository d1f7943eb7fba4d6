// The exchange-format absence and lateness lists of the pupil file, docked in a host as the pupil
// file docks them, and their three dialogs, driven by the keyboard: the entry window, the sequence
// chooser (always on its first row), the reason choosers (a new reason's code and colour, a label
// taken refused, a used reason kept). As the supervisor an absence and a lateness are created from
// the creation rows and every refusal writes nothing; a connected teacher gets no entry at all.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "ScenarioEssai.h"
#include "schoollife/EtapesSaisieABF.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/SaisieDuree.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "controls/VieScolairePourEcrans.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/ListeSelection.h"
#include "foundation/DateHeure.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "print/dialogs/ChoixDate.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/ChoixMotifsSequences.h"
#include "schoollife/absence/SaisieAbsencesABF.h"
#include "tables/EssaiCours.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlAbsenceFormatGEP.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlSequences.h"

using namespace tvl;

namespace essai_saisie_abf {

using namespace essai_abf;

// File-level because AujourdhuiPeriodes is a plain double (*)() pointer: the lambda that replaces
// it cannot capture anything, so it reads its value from here.
double gAujourdhui = 0;


// Fixture for the dialogs and lists below. SetUp redirects the message and today hooks, fills
// empty tables and selects one pupil; the helpers then click real cells while a scenario answers
// the modal dialogs, and the tests read the result back from the base.
class SaisieAbsencesABF : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    // SetUp overwrites this hook and the next one, and TearDown does not put them back itself:
    // that is left to these two guards, built on the hooks before SetUp runs.
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    // Copied when the fixture is constructed, so before SetUp replaces the selection with Alice;
    // TearDown puts this copy back.
    const std::vector<uint32_t> selection_ = SelectionRessources[kVueRessourceEleves].OrdreSelection();
    // Created by the first Ouvrir and reused by the later ones of the same test.
    std::unique_ptr<QWidget> hote;
    // Texts received by the message hook, in order of arrival. They add up over a test, so a test
    // that compares the whole vector clears it first.
    std::vector<std::string> messages;
    // Record numbers of the first reason in label order, the ones a choice of row 1 in the reason
    // choosers must give.
    uint32_t motifAbsence = 0, motifRetard = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        // a Tuesday of the year
        gAujourdhui = Q::Jour(22) + 0.4;
        // The day's fraction is the time: 0.4 x 24 = 9.6, so the tests run at 09:36 on the 22nd.
        // The dialogs therefore propose that day whatever the machine's clock says.
        AujourdhuiPeriodes = [] { return gAujourdhui; };
        // Keeps the message's text and answers OK at once, so a refusal opens no modal window that
        // no step would close. The lambda holds this, so it must not stay installed after the
        // fixture is gone.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        // The defaults are created in empty tables only, so sequences or reasons already present
        // are neither doubled nor replaced.
        if (UniteSequencesAbsence().Compter() == 0) SequencesAbsenceCreerParDefaut();
        if (UniteMotifsAbsence().Compter() == 0) MotifsAbsenceCreerParDefaut();
        if (UniteMotifsRetard().Compter() == 0) MotifsRetardCreerParDefaut();
        // Read after the defaults are created: on an empty table PremierMotif gives 0, and the
        // comparisons with the chosen reasons would then mean nothing.
        motifAbsence = PremierMotif(UniteMotifsAbsence());
        motifRetard = PremierMotif(UniteMotifsRetard());
        SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{e.alice});
    }
    // The page leaves the host before the host is destroyed, and the base is closed last, once no
    // page or selection refers to its records.
    void TearDown() override {
        RetirerAbsencesEleve();
        hote.reset();
        LibererFichesOuvertes();
        SelectionRessources[kVueRessourceEleves].Definir(selection_);
        EssaiEmploiDuTemps::TearDown();
    }
    using Q = essai::Quinzaine;

    // The first reason in label order, as the chooser's first row shows it.
    static uint32_t PremierMotif(TUniteTable& u) {
        // The table is moved to find the reason; the guard keeps the caller's position in it.
        TPositionSauvee g(u.Table());
        // Index 2 is the label order, also used by the renaming test to turn a position into a
        // chooser row.
        return StockageAllerAuPremier(u.Table(), 2) ? StockageNumeroRecordCourant(u.Table()) : 0;
    }
    // Start of the sequence of that rank, counted from 1, as a fraction of a day: added to
    // Q::Jour(n) it gives the full date and time stored in a record.
    static double HeureSequence(int rang) {
        TPositionSauvee g(UniteSequencesAbsence().Table());
        EXPECT_TRUE(StockageAllerALaPosition(UniteSequencesAbsence().Table(), 3, uint32_t(rang)));
        return SequenceAbsenceCourante().HeureDebut;
    }

    // Shows the page for the current selection and current user, in the same host from one call to
    // the next. The result is checked against null by the tests before use.
    TFicheAbsencesEleve* Ouvrir() {
        if (!hote) {
            hote = std::make_unique<QWidget>();
            hote->resize(900, 560);
            hote->show();
        }
        AfficherAbsencesEleve(hote.get());
        QApplication::processEvents();
        return FicheAbsencesEleve();
    }
    // Middle of a cell in the list's own pixels: a cell from 40 to 100 across is clicked at 70.
    // Rows are counted from 0 with the fixed rows included, so the first data row is FixedRows().
    static QPoint Centre(TVyxStringList* l, int col, int row) {
        const vcl::TRect r = l->CalculerRectangleCellule(col, row);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // A click on the creation row, the dialogs answered by the steps.
    void Creer(TVyxStringList* l, std::vector<essai::Scenario::Etape> pas) {
        // The scenario exists before the click because the dialogs are modal: they run inside the
        // click's handling, and mouseClick does not return until the steps have closed them.
        essai::Scenario s(std::move(pas));
        // The creation row is the last fixed one: with 2 fixed rows it is row 1, under the titles.
        // A list without entry has 1 fixed row and the same sum would hit the titles, so this
        // helper needs a list that allows creation.
        QTest::mouseClick(l->Controle(), Qt::LeftButton, {}, Centre(l, 0, l->FixedRows() - 1));
        QApplication::processEvents();
        // Fails when a step was left unplayed, that is when an expected dialog never came.
        EXPECT_TRUE(s.Joue());
    }
    // A double click on the cell of a data row (from 1), the dialogs answered by the steps.
    void Modifier(TVyxStringList* l, const std::string& colonne, int ligne, std::vector<essai::Scenario::Etape> pas) {
        // Ready before the double click, for the same reason as in Creer.
        essai::Scenario s(std::move(pas));
        // The column is named by its identifier, then turned into its displayed place, which
        // counts from 1 while cells count from 0: a column shown third gives 2.
        const int col = l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1;
        // With 2 fixed rows, ligne 1 gives 2 + 1 - 1 = 2, the first row under the creation row.
        QTest::mouseDClick(l->Controle(), Qt::LeftButton, {}, Centre(l, col, l->FixedRows() + ligne - 1));
        QApplication::processEvents();
        EXPECT_TRUE(s.Joue());
    }
    // The records are copied out, so a vector taken before an action still holds the old values
    // and can be compared with the base afterwards.
    static std::vector<AbsenceFormatGEP> Enregistrements(uint8_t genre) {
        std::vector<AbsenceFormatGEP> v;
        // The callback answers false for each record so that the walk goes on to the end of the
        // table.
        ParcourirNumeros(UniteAbsencesFormatGEP().Table(), [&] {
            if (AbsenceFormatGEPCourante().Genre == genre) v.push_back(AbsenceFormatGEPCourante());
            return false;
        });
        return v;
    }
};

// ---------------------------------------------------------------- the dialogs

TEST_F(SaisieAbsencesABF, FenetreDeSaisieSurZeroPuisUneHeureTapee) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    double valeur = 0;
    bool vue = false;
    // Four steps on one window. The first two wait for the same form and differ only by
    // SaisieDureeEnCours: first with the field open, then once Escape has closed it.
    essai::Scenario s({{[] { return FicheFenetreSaisie && Modale() == FicheFenetreSaisie && SaisieDureeEnCours(); },
                        [&vue] {
                            vue = true;
                            EXPECT_EQ(FicheFenetreSaisie->PanelApport->Caption(), "0h00");
                            EXPECT_FALSE(FicheFenetreSaisie->BtnValider->isEnabled()) << "while the field is open";
                            // Sent to the widget holding the focus, the field in place, so that
                            // Escape cancels the field and not the window around it.
                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                        }},
                       {[] { return FicheFenetreSaisie && Modale() == FicheFenetreSaisie && !SaisieDureeEnCours(); },
                        [] {
                            // the field cancelled: the window stays, its value and Valider as before
                            EXPECT_TRUE(FicheFenetreSaisie->isVisible());
                            EXPECT_TRUE(FicheFenetreSaisie->BtnValider->isEnabled());
                            EXPECT_EQ(FicheFenetreSaisie->Valeur, 0.0);
                            test::SauverImage(FicheFenetreSaisie, "fenetre-saisie-heure-superviseur");
                            // A click on the value opens the field again; the Heure step that
                            // follows needs it open to type in.
                            QTest::mouseClick(FicheFenetreSaisie->PanelApport, Qt::LeftButton);
                        }},
                       etapes::Heure("9h05"), etapes::ValiderHeure()});
    // Returns once the last step has validated the window; the time typed comes back through
    // valeur.
    EXPECT_EQ(OuvrirFenetreSaisie(valeur, TraduireCle("EcnFenetreSaisieSaisieRetard"), TraduireCle("EcnFenetreSaisieHeureDArrivee")),
              vcl::mrOk);
    EXPECT_TRUE(vue);
    EXPECT_TRUE(s.Joue());
    // Times are fractions of a day, so 9h05 is 545 / 1440, about 0.3785. Rounding to whole minutes
    // keeps the test clear of the last digits of the division.
    EXPECT_EQ(std::lround(valeur * 1440), 9 * 60 + 5);
    EXPECT_EQ(FicheFenetreSaisie->PanelApport->Caption(), "9h05");
}

TEST_F(SaisieAbsencesABF, ChoixDeSequenceToujoursSurLaPremiere) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // The first choice below takes row 3, so at least three sequences are needed.
    ASSERT_GE(UniteSequencesAbsence().Compter(), 3u);
    double debut = 0, fin = 0;
    {
        essai::Scenario s({etapes::Ligne("EcnSequenceFin", 3)});
        ASSERT_TRUE(ChoisirSequence(kSequenceFinAbsence, &debut, &fin));
        EXPECT_TRUE(s.Joue());
    }
    // Exact equality is meant: both sides are the same stored start time, with no calculation
    // between them.
    EXPECT_EQ(debut, HeureSequence(3));
    EXPECT_GT(fin, debut);
    // opened again: the first row is chosen, whatever was chosen before, and Enter takes it
    int choisie = 0;
    // The row chosen is read before any key is sent, so it is the one the dialog opened on; Enter
    // then takes it without an arrow key.
    essai::Scenario s({{[] { return etapes::ListeOuverte("EcnSequenceRetard"); },
                        [&choisie] {
                            choisie = FicheListeSelection->ListeSelection->LigneSelectionnee(1);
                            test::SauverImage(FicheListeSelection, "choix-sequence-retard-superviseur");
                            QTest::keyClick(FicheListeSelection->ListeSelection->Liste, Qt::Key_Return);
                        }}});
    ASSERT_TRUE(ChoisirSequence(kSequenceRetard, &debut, &fin));
    EXPECT_TRUE(s.Joue());
    EXPECT_EQ(choisie, 1);
    // debut still held the third sequence's start, so this also shows that the second choice wrote
    // its own.
    EXPECT_EQ(debut, HeureSequence(1));
    // the rows' times: one for a lateness, start and end joined for an absence
    const double h8 = 8 / 24.0, h9 = 9 / 24.0;
    // The last argument selects the short form: the end, 09:00 here, is passed but left out of the
    // text.
    EXPECT_EQ(TexteHeuresSequence(h8, h9, true), "08:00");
    EXPECT_EQ(TexteHeuresSequence(h8, h9, false), "08:00  " + TraduireCle("EcnSequenceA") + "  09:00");
    // cancelled: false
    essai::Scenario annule({etapes::ListeAnnulee("EcnSequenceDebut")});
    EXPECT_FALSE(ChoisirSequence(kSequenceDebutAbsence, &debut, &fin));
    EXPECT_TRUE(annule.Joue());
}

// A label typed on the creation row of the reason chooser, then Enter.
essai::Scenario::Etape NouveauMotif(const char* titre) {
    // The step keeps the pointer, not a copy of the title, so the text must outlive the scenario;
    // the callers pass string literals.
    return {[titre] { return etapes::ListeOuverte(titre); },
            [] {
                TVyxSortedStringList* l = FicheListeSelection->ListeSelection;
                // The point is worked out by a lambda called on the spot: last fixed row, first
                // column, as Centre does for the lists. Centre itself is a protected member of the
                // fixture, out of reach of this free function.
                QTest::mouseClick(l->Liste->Controle(), Qt::LeftButton, {}, [&] {
                    const vcl::TRect r = l->Liste->CalculerRectangleCellule(0, l->Liste->FixedRows() - 1);
                    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
                }());
            }};
}

TEST_F(SaisieAbsencesABF, MotifsCreesRenommesEtSupprimesDansLeChoix) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    const uint32_t avant = UniteMotifsAbsence().Compter();
    // a new reason: its code the first two characters, yellow; the chooser then validated on it
    {
        // The third step also waits for the label field to close. The chooser is already open
        // while the label is being typed, so the title alone would let the keys go out too early.
        essai::Scenario s({NouveauMotif("EcnMotifDAbsenceMotifAbsence"), etapes::Texte("ZOO SORTIE"),
                           {[] { return etapes::ListeOuverte("EcnMotifDAbsenceMotifAbsence") && !TesterChampSaisieActif(); },
                            [] {
                                test::SauverImage(FicheListeSelection, "choix-motif-absence-superviseur");
                                // the new row is chosen; Up and Down come back to it and make Valider the default
                                QWidget* l = FicheListeSelection->ListeSelection->Liste;
                                QTest::keyClick(l, Qt::Key_Up);
                                QTest::keyClick(l, Qt::Key_Down);
                                QTest::keyClick(l, Qt::Key_Return);
                            }}});
        uint32_t motif = 0;
        ASSERT_TRUE(ChoisirMotifAbsence(&motif));
        EXPECT_TRUE(s.Joue());
        ASSERT_EQ(UniteMotifsAbsence().Compter(), avant + 1);
        const auto m = LireEnregistrement<MotifAbsence>(motif);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->Libelle.Texte(), "ZOO SORTIE") << "the new one is the one chosen";
        EXPECT_EQ(m->Code.Texte(), "ZO");
        // Colours hold red in the low byte, then green, then blue: 0xFFFF is full red and full
        // green without blue, hence yellow.
        EXPECT_EQ(m->Couleur, 0xFFFFu);
    }
    // the same label again: refused, nothing created
    {
        messages.clear();
        // The chooser is still open after the refusal, so a last step has to cancel it; that is
        // why the call below gives false.
        essai::Scenario s({NouveauMotif("EcnMotifDAbsenceMotifAbsence"), etapes::Texte("ZOO SORTIE"),
                           etapes::ListeAnnulee("EcnMotifDAbsenceMotifAbsence")});
        EXPECT_FALSE(ChoisirMotifAbsence());
        EXPECT_TRUE(s.Joue());
        EXPECT_EQ(UniteMotifsAbsence().Compter(), avant + 1);
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlConstNomDejaDansListe")});
    }
    // renamed on its row by a double click
    {
        // The chooser lists its reasons in label order, so the position in index 2 is also the
        // row, counted from 1. It stays 0 if the label is not found, which the assertion below
        // stops on.
        uint32_t position = 0;
        {
            // The inner block ends the guard before the chooser opens, so the dialog does not
            // start from the position left by this search.
            TPositionSauvee g(UniteMotifsAbsence().Table());
            ParcourirNumeros(UniteMotifsAbsence().Table(), [&] {
                if (MotifAbsenceCourant().Libelle.Texte() == "ZOO SORTIE")
                    position = StockagePositionCourante(UniteMotifsAbsence().Table(), 2);
                return false;
            });
        }
        ASSERT_GT(position, 0u);
        essai::Scenario s({{[] { return etapes::ListeOuverte("EcnMotifDAbsenceMotifAbsence"); },
                            [position] {
                                TVyxSortedStringList* l = FicheListeSelection->ListeSelection;
                                const int row = l->Liste->FixedRows() + int(position) - 1;
                                // The row is brought to the top of the view first: its rectangle
                                // is then on screen and the double click lands on it, however many
                                // reasons come before.
                                l->Liste->EcrirePremiereLigneVisible(row);
                                const vcl::TRect r = l->Liste->CalculerRectangleCellule(0, row);
                                QTest::mouseDClick(l->Liste->Controle(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
                            }},
                           etapes::Texte("ZOO VISITE"), etapes::ListeAnnulee("EcnMotifDAbsenceMotifAbsence")});
        // The chooser is cancelled, so no reason is returned, yet the new label is in the base: a
        // renaming is written when the label is entered and cancelling does not take it back.
        EXPECT_FALSE(ChoisirMotifAbsence());
        EXPECT_TRUE(s.Joue());
        // Each match adds 1. Exactly one, with the record count unchanged, shows the reason was
        // renamed in place and not copied.
        uint32_t trouves = 0;
        ParcourirNumeros(UniteMotifsAbsence().Table(), [&] {
            trouves += MotifAbsenceCourant().Libelle.Texte() == "ZOO VISITE";
            return false;
        });
        EXPECT_EQ(trouves, 1u);
        EXPECT_EQ(UniteMotifsAbsence().Compter(), avant + 1);
    }
    // a lateness reason used by an exchange-format lateness stays; an unused one goes (Delete)
    ASSERT_TRUE(CreerAbsenceFormatGEP(kGenreGEPRetard, e.alice, motifRetard, Q::Jour(22) + 8 / 24.0, Q::Jour(22) + 8.25 / 24.0, 0, 1));
    // Taken right after the creation, while the new record is still the current one; it is needed
    // further down to remove the use of the reason.
    const uint32_t retard = StockageNumeroRecordCourant(UniteAbsencesFormatGEP().Table());
    const uint32_t retards = UniteMotifsRetard().Compter();
    // Builds a fresh step for each of the two scenarios, so the same keys are played with the
    // reason used and then unused.
    auto supprimerPremier = [] {
        return essai::Scenario::Etape{[] { return etapes::ListeOuverte("EcnMotifDAbsenceMotifRetard"); },
                                      [] {
                                          QWidget* l = FicheListeSelection->ListeSelection->Liste;
                                          // Up leaves the first row chosen, which in label order
                                          // is motifRetard. Delete then acts on it and Escape
                                          // closes the chooser, so both calls return false whether
                                          // or not the reason was deleted.
                                          QTest::keyClick(l, Qt::Key_Up);
                                          QTest::keyClick(l, Qt::Key_Delete);
                                          QTest::keyClick(l, Qt::Key_Escape);
                                      }};
    };
    {
        essai::Scenario s({supprimerPremier()});
        EXPECT_FALSE(ChoisirMotifRetard());
        EXPECT_TRUE(s.Joue());
        EXPECT_EQ(UniteMotifsRetard().Compter(), retards) << "used: kept";
        EXPECT_TRUE(LireEnregistrement<MotifRetard>(motifRetard));
    }
    // With its one lateness gone, the reason is no longer used, and the same keys must now delete
    // it.
    ASSERT_TRUE(SupprimerAbsenceFormatGEPNumero(retard));
    {
        essai::Scenario s({supprimerPremier()});
        EXPECT_FALSE(ChoisirMotifRetard());
        EXPECT_TRUE(s.Joue());
        EXPECT_EQ(UniteMotifsRetard().Compter(), retards - 1);
        EXPECT_FALSE(LireEnregistrement<MotifRetard>(motifRetard));
    }
}

// ---------------------------------------------------------------- the lists

TEST_F(SaisieAbsencesABF, AbsenceEtRetardCreesAuClavier) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(SaisieAbsencesABFPermise());
    TFicheAbsencesEleve* f = Ouvrir();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(VieScolaireEcrans.AbsencesEleveAffichees()) << "the page answers as the pupil's absences";
    EXPECT_EQ(f->Eleve, e.alice);
    // Two fixed rows mean titles plus a creation row; the lists shown without entry have one.
    EXPECT_EQ(f->ListeAbsences->FixedRows(), 2);
    EXPECT_EQ(f->ListeRetards->FixedRows(), 2);
    EXPECT_TRUE(f->PanelAbsences->isVisible());
    // the date chooser, opened over the page, starts the in-place entry again from a clean state
    FinSaisie = fsAbandonnee;
    // Starts at a value different from the 0 expected, so the check fails if the step that copies
    // FinSaisie did not run.
    uint8_t finSaisieDansLeChoix = 0xFF;
    Creer(f->ListeAbsences, {{[] { return FicheChoixDate && Modale() == FicheChoixDate; },
                              [&finSaisieDansLeChoix] {
                                  finSaisieDansLeChoix = FinSaisie;
                                  QTest::keyClick(Modale(), Qt::Key_Escape);
                              }}});
    EXPECT_EQ(finSaisieDansLeChoix, 0);
    EXPECT_TRUE(Enregistrements(kGenreGEPAbsence).empty()) << "the first day cancelled: no creation";
    // start day proposed (today), second sequence; end day and sequence left; the first reason
    Creer(f->ListeAbsences, {etapes::Date(Q::Jour(22)), etapes::Ligne("EcnSequenceDebut", 2), etapes::DateAnnulee(),
                             etapes::ListeAnnulee("EcnSequenceFin"), etapes::Ligne("EcnMotifDAbsenceMotifAbsence", 1)});
    // Five dialogs were answered, and two of them cancelled: leaving the end day and end sequence
    // keeps the proposed end and does not abandon the creation, unlike cancelling the first day.
    auto absences = Enregistrements(kGenreGEPAbsence);
    ASSERT_EQ(absences.size(), 1u);
    EXPECT_EQ(absences[0].Eleve, e.alice);
    EXPECT_EQ(absences[0].Motif, motifAbsence);
    EXPECT_DOUBLE_EQ(absences[0].Debut, Q::Jour(22) + HeureSequence(2));
    EXPECT_DOUBLE_EQ(absences[0].Fin, Q::Jour(23) + HeureSequence(2)) << "the next day at the same time";
    // The stored count is a float, so the value worked out again from the record is narrowed
    // before the comparison.
    EXPECT_FLOAT_EQ(absences[0].DemiJournees, float(DemiJourneesFormatGEP(absences[0], DemiJourneesBrutesFormatGEP)));
    ASSERT_EQ(f->Absences.size(), 1u);
    // the same absence entered again replaces it: one record, its half-days counted once
    Creer(f->ListeAbsences, {etapes::Date(Q::Jour(22)), etapes::Ligne("EcnSequenceDebut", 2), etapes::DateAnnulee(),
                             etapes::ListeAnnulee("EcnSequenceFin"), etapes::Ligne("EcnMotifDAbsenceMotifAbsence", 1)});
    ASSERT_EQ(Enregistrements(kGenreGEPAbsence).size(), 1u);
    // absences was copied before the second entry, so this compares the replaced record with the
    // first one.
    EXPECT_FLOAT_EQ(Enregistrements(kGenreGEPAbsence)[0].DemiJournees, absences[0].DemiJournees);

    // a lateness: the day, the first sequence, arrival 8h20, the first reason
    Creer(f->ListeRetards, {etapes::Date(Q::Jour(24)), etapes::Ligne("EcnSequenceRetard", 1), etapes::Heure("8h20"), etapes::ValiderHeure(),
                            etapes::Ligne("EcnMotifDAbsenceMotifRetard", 1)});
    auto retards = Enregistrements(kGenreGEPRetard);
    ASSERT_EQ(retards.size(), 1u);
    // In a lateness Debut is the start of the course missed and Fin the arrival, both with their
    // date. 8h20 is minute 500 of the day.
    EXPECT_DOUBLE_EQ(retards[0].Debut, Q::Jour(24) + HeureSequence(1));
    EXPECT_EQ(std::lround((retards[0].Fin - Q::Jour(24)) * 1440), 8 * 60 + 20);
    EXPECT_EQ(retards[0].ValeurRetard, 1);
    EXPECT_EQ(retards[0].Motif, motifRetard);

    // the report-card count typed with a point over the computed one
    Modifier(f->ListeAbsences, "7", 1, {etapes::Texte("1.5")});
    // The typed value replaces the computed one in the base; the point must be read as the decimal
    // mark for 1.5 to come out.
    EXPECT_FLOAT_EQ(Enregistrements(kGenreGEPAbsence)[0].DemiJournees, 1.5f);
    Modifier(f->ListeRetards, "5", 1, {etapes::Texte("3")});
    EXPECT_EQ(Enregistrements(kGenreGEPRetard)[0].ValeurRetard, 3);
    // messages.front() is evaluated only if the expectation fails, so when there is a first
    // message to show.
    EXPECT_TRUE(messages.empty()) << messages.front();
    f->ListeAbsences->Invalidate();
    f->ListeRetards->Invalidate();
    QApplication::processEvents();
    test::SauverImage(f->PanelAffichageAbsences, "saisie-absences-abf-superviseur");

    // Delete on a chosen row removes its record
    QTest::mouseClick(f->ListeRetards->Controle(), Qt::LeftButton, {}, Centre(f->ListeRetards, 0, f->ListeRetards->FixedRows()));
    QTest::keyClick(f->ListeRetards->Controle(), Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_TRUE(Enregistrements(kGenreGEPRetard).empty());
    EXPECT_EQ(f->Retards.size(), 0u);
    EXPECT_EQ(Enregistrements(kGenreGEPAbsence).size(), 1u);
}

// Each refusal shows its message and writes nothing.
TEST_F(SaisieAbsencesABF, RefusSansRienEcrire) {
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // The calendar's last day may carry a time; floor keeps the date alone, as the date chooser
    // and the message use it.
    const double dernier = std::floor(LireCalendrier().DernierJour);
    const double h8 = HeureSequence(1);
    // Both records are in the base before the page opens, so it loads them: an absence on the
    // 15th, and a lateness on the 16th with an arrival 10 minutes after the start of the first
    // sequence.
    ASSERT_TRUE(CreerAbsenceFormatGEP(kGenreGEPAbsence, e.alice, motifAbsence, Q::Jour(15) + h8, Q::Jour(15) + HeureSequence(3), 1, 0));
    ASSERT_TRUE(CreerAbsenceFormatGEP(kGenreGEPRetard, e.alice, motifRetard, Q::Jour(16) + h8, Q::Jour(16) + h8 + 10 / 1440.0, 0, 1));
    TFicheAbsencesEleve* f = Ouvrir();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Absences.size(), 1u);
    ASSERT_EQ(f->Retards.size(), 1u);
    // One refused entry: its name for the trace, the gesture, and the single message it must show.
    struct Cas {
        const char* nom;
        std::function<void()> faire;
        std::string message;
    };
    // The steps of each case stop where the refusal is expected. A dialog opened beyond that point
    // would have no step to answer it.
    const std::vector<Cas> cas = {
        {"a new absence on the year's last day",
         [&] { Creer(f->ListeAbsences, {etapes::Date(dernier)}); },
         DateEnTexteCourt(dernier) + " " + TraduireCle("EcnAffAbsencesNonValide")},
        {"an absence's start moved to the year's last day",
         [&] { Modifier(f->ListeAbsences, "1", 1, {etapes::Date(dernier)}); },
         DateEnTexteCourt(dernier) + " " + TraduireCle("EcnAffAbsencesNonValide")},
        {"a report-card count that is no number",
         [&] { Modifier(f->ListeAbsences, "7", 1, {etapes::Texte("1x")}); }, TraduireCle("EcnAffAbsencesFormatNonValide")},
        {"a lateness count that is no number",
         [&] { Modifier(f->ListeRetards, "5", 1, {etapes::Texte("a")}); }, TraduireCle("EcnAffAbsenceFormatNonValide")},
        {"an arrival at the course's start",
         [&] {
             // The arrival typed equals the start of the sequence chosen: a lateness of zero
             // minutes is refused, the arrival must come strictly after.
             Creer(f->ListeRetards, {etapes::Date(Q::Jour(17)), etapes::Ligne("EcnSequenceRetard", 1), etapes::Heure("8h00"), etapes::ValiderHeure()});
         },
         TraduireCle("EcnAffAbsenceHeureFinAnterieureHeureDebut")},
        {"an existing arrival set at the course's start",
         [&] { Modifier(f->ListeRetards, "3", 1, {etapes::Heure("8h00"), etapes::ValiderHeure()}); }, TraduireCle("EcnAffAbsenceHeureFinAnterieureHeureDebut")},
        {"a lateness moved past its arrival's day",
         [&] { Modifier(f->ListeRetards, "1", 1, {etapes::Date(Q::Jour(18))}); }, TraduireCle("EcnAffAbsenceDateIncorrecte")},
        {"an absence ending before it starts",
         [&] { Modifier(f->ListeAbsences, "3", 1, {etapes::Date(Q::Jour(14))}); }, TraduireCle("EcnAffAbsenceDateAnterieureADateDeDebut")},
    };
    // Taken once, before the loop, so each case is compared with the starting state and a change
    // left by an earlier one would still show.
    const auto absences = Enregistrements(kGenreGEPAbsence);
    const auto retards = Enregistrements(kGenreGEPRetard);
    auto memes = [](const std::vector<AbsenceFormatGEP>& a, const std::vector<AbsenceFormatGEP>& b) {
        // The sizes are compared first because this form of std::equal reads as many elements from
        // b as a has.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
                   return x.Debut == y.Debut && x.Fin == y.Fin && x.Motif == y.Motif && x.DemiJournees == y.DemiJournees &&
                          x.ValeurRetard == y.ValeurRetard;
               });
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.clear();
        c.faire();
        // Comparing the whole vector also catches a second message, not just a wrong one.
        EXPECT_EQ(messages, std::vector<std::string>{c.message});
        EXPECT_TRUE(memes(Enregistrements(kGenreGEPAbsence), absences));
        EXPECT_TRUE(memes(Enregistrements(kGenreGEPRetard), retards));
        EXPECT_EQ(f->Absences.size(), 1u);
        EXPECT_EQ(f->Retards.size(), 1u);
    }
    // what is accepted beside them: a lateness moved to its arrival's day, a sequence equal to the arrival
    messages.clear();
    // The new day is the 16th, the arrival's own: the start stays 10 minutes before the arrival,
    // so the order holds. On the 18th, as in the refused case, it would come after it.
    Modifier(f->ListeRetards, "1", 1, {etapes::Date(Q::Jour(16))});
    EXPECT_TRUE(messages.empty());
}

TEST_F(SaisieAbsencesABF, EnseignantSansSaisieEtAncienEleve) {
    ASSERT_TRUE(CreerAbsenceFormatGEP(kGenreGEPAbsence, e.alice, motifAbsence, Q::Jour(15) + HeureSequence(1),
                                      Q::Jour(15) + HeureSequence(3), 1, 0));
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(e.leroy));
    // a consulting user, then a teacher: the lists without a creation row, nothing editable
    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    EXPECT_FALSE(SaisieAbsencesABFPermise());
    TFicheAbsencesEleve* f = Ouvrir();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ListeAbsences->FixedRows(), 1);
    // The page is withdrawn before the user changes, so the next Ouvrir shows it again under the
    // new user's rights.
    RetirerAbsencesEleve();
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    ASSERT_TRUE(connexion.ConnecterProfesseur(e.leroy));
    EXPECT_FALSE(SaisieAbsencesABFPermise());
    f = Ouvrir();
    ASSERT_NE(f, nullptr);
    for (TVyxStringList* l : {f->ListeAbsences, f->ListeRetards}) {
        EXPECT_EQ(l->FixedRows(), 1);
        // The mask joins the three entry options: zero means that none of them is set, whatever
        // the other options are.
        EXPECT_EQ(l->VyxOptions() & (AvecCreation | AvecSuppression | AvecModification), 0);
    }
    // The absence is still listed, so the clicks that follow fall on a real row and prove the
    // refusal, not an empty list.
    ASSERT_EQ(f->Absences.size(), 1u);
    // a double click and Delete change nothing
    QTest::mouseDClick(f->ListeAbsences->Controle(), Qt::LeftButton, {}, Centre(f->ListeAbsences, 0, 1));
    // With one fixed row, row 1 is the first data row. It is chosen first so that Delete has a
    // record it could remove.
    QTest::mouseClick(f->ListeAbsences->Controle(), Qt::LeftButton, {}, Centre(f->ListeAbsences, 0, 1));
    QTest::keyClick(f->ListeAbsences->Controle(), Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_EQ(Enregistrements(kGenreGEPAbsence).size(), 1u);
    // The date chooser may never have been created, or may exist hidden from an earlier use; the
    // null test comes first so that isVisible is not called on a null pointer.
    EXPECT_EQ(FicheChoixDate == nullptr || !FicheChoixDate->isVisible(), true);
    test::SauverImage(f->PanelAffichageAbsences, "saisie-absences-abf-enseignant");
    RetirerAbsencesEleve();
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    // a pupil of a former year: the blue title, no lists
    {
        // ModifierHistoriqueEleve takes no pupil and works on the current record, so the table is
        // moved to Bruno first; the guard limits that move to this block.
        TPositionSauvee g(UniteEleves().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e.bruno));
        ASSERT_TRUE(ModifierHistoriqueEleve(true));
    }
    // Changed before Ouvrir, which takes its pupil from the selection; TearDown restores the one
    // saved at the start.
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{e.bruno});
    f = Ouvrir();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->PanelTitreAbsences->Caption(), TraduireCle("EcnAffInfosEleveIdentAucuneInfoDisponible"));
    EXPECT_EQ(f->PanelTitreAbsences->Font().Color(), vcl::clBlue);
    EXPECT_FALSE(f->PanelAbsences->isVisible());
}

} // namespace essai_saisie_abf
