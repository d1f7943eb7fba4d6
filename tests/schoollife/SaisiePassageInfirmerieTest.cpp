// The infirmary visit dialog on a small base, driven with the keyboard and the mouse: the times
// typed against their bounds, the forward keys, the companions offered and chosen, the changes
// applied through the visits' orders (the refused ones said together), deletion, the second call
// refused while open, and the comment checked as it is typed for a user who may use the checker.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tables/EssaiCours.h"
#include "GardeCrochet.h"
#include "schoollife/EtapesPassageInfirmerie.h"
#include "UtilisateursEssai.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "controls/TexteRicheCorrige.h"
#include "controls/VclDialogue.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "dialogs/ElementsDialogue.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/SaisiePassageInfirmerie.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"

using namespace tvl;

namespace {

using namespace essai_passage;
using Q = essai::Quinzaine;

double HeureDuMardi(int heure, int minute = 0) { return Q::Jour(22) + EncoderHeure(heure, minute, 0, 0); }
int64_t EnMinutesMardi(double t) { return std::llround(t * 1440.0); }

class SaisiePassage : public essai::EssaiEmploiDuTemps {
protected:
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    std::vector<std::string> messages;
    uint32_t visite = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        // ALICE's visit of Tuesday 22 September, 10h to 10h30
        visite = Visite(e.alice, HeureDuMardi(10), HeureDuMardi(10, 30));
    }
    void TearDown() override {
        LibererFichesOuvertes();
        EssaiEmploiDuTemps::TearDown();
    }
    static uint32_t Visite(uint32_t eleve, double depart, double retour) {
        EXPECT_TRUE(CreerPassageInfirmerie(eleve, depart));
        const uint32_t n = PassageInfirmerieNumeroCourant();
        if (retour != 0) {
            EXPECT_TRUE(ModifierHeureRetourPassageInfirmerie(retour));
        }
        return n;
    }
    PassageInfirmerie Lue(uint32_t n) const { return LireEnregistrement<PassageInfirmerie>(n).value_or(PassageInfirmerie{}); }

    // The dialog on the visit, the day's bounds of Tuesday, the companions of 6A; the steps played.
    int Ouvrir(std::vector<Etape> etapes, uint32_t passage = 0, bool suppression = false, uint32_t classe = ~0u, uint32_t groupe = 0) {
        double basse = 0, haute = 0;
        BornesJourneePassageInfirmerie(HeureDuMardi(10), basse, haute);
        EXPECT_TRUE(StockageAllerAuRecord(UnitePassagesInfirmerie().Table(), passage ? passage : visite));
        essai::Scenario s(std::move(etapes));
        const int r = SaisirPassageInfirmerie(0, 0, groupe, suppression, suppression, "Passage de ALICE",
                                              classe == ~0u ? e.sixieme : classe, haute, basse);
        EXPECT_TRUE(s.Joue()) << "the dialog closed before the user's last step";
        return r;
    }
};

} // namespace

// The day's bounds: its first slot's start to its last slot's end, the closed Wednesday afternoon
// left out.
TEST_F(SaisiePassage, BornesDeLaJournee) {
    struct Cas {
        int jour;
        int basse, haute;
    } cas[] = {{22, 8 * 60, 12 * 60}, {23, 8 * 60, 10 * 60}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.jour);
        double basse = 0, haute = 0;
        BornesJourneePassageInfirmerie(Q::Jour(c.jour) + 0.4, basse, haute);
        EXPECT_EQ(EnMinutesMardi(basse), EnMinutesMardi(Q::Jour(c.jour)) + c.basse);
        EXPECT_EQ(EnMinutesMardi(haute), EnMinutesMardi(Q::Jour(c.jour)) + c.haute);
    }
}

// A time typed over a box against its bounds (the visit runs from 10h to 10h30, the day from 8h to
// 12h): taken into the box and, validated, into the visit; refused, the box and the visit keep
// theirs and the message says why.
TEST_F(SaisiePassage, HeuresSaisiesEtLeursBornes) {
    struct Cas {
        const char* nom;
        bool retour;
        const char* saisie;
        const char* boite;
        double depart, arrivee;
        const char* message;
    } cas[] = {
        {"retour vidé", true, "", "", HeureDuMardi(10), 0, nullptr},
        {"départ une minute avant le retour", false, "1029", "10:29", HeureDuMardi(10, 29), HeureDuMardi(10, 30), nullptr},
        {"départ à l'heure du retour", false, "1030", "10:00", HeureDuMardi(10), HeureDuMardi(10, 30), "EcnSaisiePassageInfirmerieEnDehorsLimite"},
        {"départ avant la journée", false, "0759", "10:00", HeureDuMardi(10), HeureDuMardi(10, 30), "EcnSaisiePassageInfirmerieEnDehorsLimite"},
        {"départ à la première heure", false, "0800", "08:00", HeureDuMardi(8), HeureDuMardi(10, 30), nullptr},
        {"retour égal au départ", true, "1000", "10:30", HeureDuMardi(10), HeureDuMardi(10, 30), "EcnSaisiePassageInfirmerieEnDehorsLimite"},
        {"retour à la borne haute", true, "1200", "12:00", HeureDuMardi(10), HeureDuMardi(12), nullptr},
        {"retour après la borne haute", true, "1201", "10:30", HeureDuMardi(10), HeureDuMardi(10, 30), "EcnSaisiePassageInfirmerieEnDehorsLimite"},
        {"départ mal tapé", false, "2500", "10:00", HeureDuMardi(10), HeureDuMardi(10, 30), "EcnSaisiePassageInfirmerieNonValide"},
        {"retour mal tapé", true, "1175", "10:30", HeureDuMardi(10), HeureDuMardi(10, 30), "EcnSaisiePassageInfirmerieNonValide"},
        {"départ tapé à moitié", false, "9", "09:00", HeureDuMardi(9), HeureDuMardi(10, 30), nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(StockageAllerAuRecord(UnitePassagesInfirmerie().Table(), visite));
        ASSERT_TRUE(ModifierHeureDepartPassageInfirmerie(HeureDuMardi(10)));
        ASSERT_TRUE(ModifierHeureRetourPassageInfirmerie(HeureDuMardi(10, 30)));
        messages.clear();
        std::string boite;
        std::vector<Etape> etapes;
        const auto taper = [&c] { TaperHeure(c.saisie); };
        if (c.retour) {
            etapes.push_back(LaisserDepart());
            etapes.push_back(QuandSansSaisie([] { CliquerAuCentre(DialoguePassage()->PanelHeureRetour); }));
            etapes.push_back(QuandRetourOuvert(taper));
        } else {
            etapes.push_back(QuandDepartOuvert(taper));
            // an accepted departure ended by Enter goes on to the return entry, left as it is
            if (!c.message) etapes.push_back(QuandRetourOuvert([] { QTest::keyClick(ChampSaisieImage.data(), Qt::Key_Escape); }));
        }
        etapes.push_back(QuandSansSaisie([&, retour = c.retour] {
            boite = (retour ? DialoguePassage()->PanelHeureRetour : DialoguePassage()->PanelHeureDepart)->Caption();
            CliquerAuCentre(DialoguePassage()->BtnValider);
        }));
        EXPECT_EQ(Ouvrir(std::move(etapes)), kPassageValide);
        EXPECT_EQ(boite, c.boite);
        const PassageInfirmerie v = Lue(visite);
        EXPECT_EQ(EnMinutesMardi(v.HeureDepart), EnMinutesMardi(c.depart));
        EXPECT_EQ(EnMinutesMardi(v.HeureRetour), EnMinutesMardi(c.arrivee));
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{TraduireCle(c.message)} : std::vector<std::string>{});
    }
}

// Valider applies what changed, in order; the time changes the visits table refuses (another visit
// of the pupil overlaps) are said in one message, and the other changes go through all the same.
// A time typed and not ended by a key, then Valider clicked: the time is taken as Enter would take
// it, refused with its message when out of bounds (the dialog then stays open on the old time).
TEST_F(SaisiePassage, HeureTapeeSansToucheEtValider) {
    struct Cas {
        const char* nom;
        bool retour;
        const char* saisie;
        double depart, arrivee;
        const char* message;
    } cas[] = {
        {"départ", false, "0930", HeureDuMardi(9, 30), HeureDuMardi(10, 30), nullptr},
        {"retour", true, "1115", HeureDuMardi(10), HeureDuMardi(11, 15), nullptr},
        {"départ hors de la journée", false, "0700", HeureDuMardi(10), HeureDuMardi(10, 30), "EcnSaisiePassageInfirmerieEnDehorsLimite"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(StockageAllerAuRecord(UnitePassagesInfirmerie().Table(), visite));
        ASSERT_TRUE(ModifierHeureDepartPassageInfirmerie(HeureDuMardi(10)));
        ASSERT_TRUE(ModifierHeureRetourPassageInfirmerie(HeureDuMardi(10, 30)));
        messages.clear();
        std::vector<Etape> etapes;
        const auto taperPuisValider = [&c] {
            QWidget* champ = ChampSaisieImage.data();
            QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(champ, Qt::Key_Delete);
            QTest::keyClick(champ, Qt::Key_Home);
            QTest::keyClicks(champ, c.saisie);
            CliquerAuCentre(DialoguePassage()->BtnValider);
        };
        if (c.retour) {
            etapes.push_back(LaisserDepart());
            etapes.push_back(QuandSansSaisie([] { CliquerAuCentre(DialoguePassage()->PanelHeureRetour); }));
            etapes.push_back(QuandRetourOuvert(taperPuisValider));
        } else {
            etapes.push_back(QuandDepartOuvert(taperPuisValider));
        }
        if (c.message) etapes.push_back(ValiderPassage());
        EXPECT_EQ(Ouvrir(std::move(etapes)), kPassageValide);
        const PassageInfirmerie v = Lue(visite);
        EXPECT_EQ(EnMinutesMardi(v.HeureDepart), EnMinutesMardi(c.depart));
        EXPECT_EQ(EnMinutesMardi(v.HeureRetour), EnMinutesMardi(c.arrivee));
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{TraduireCle(c.message)} : std::vector<std::string>{});
    }
}

TEST_F(SaisiePassage, ChangementsRefusesDitsEnsemble) {
    Visite(e.alice, HeureDuMardi(8, 30), HeureDuMardi(9, 15));
    Visite(e.alice, HeureDuMardi(11, 30), HeureDuMardi(11, 45));
    const std::string longue = "Malaise " + std::string(85, 'x');
    struct Cas {
        const char* nom;
        const char* retour;
        double retourAttendu;
        std::vector<const char*> refus;
    } cas[] = {
        {"départ et retour chevauchent", "1140", HeureDuMardi(10, 30),
         {"EcnSaisiePassageInfirmeriePbModifHeureDebut", "EcnSaisiePassageInfirmeriePbModifHeureFin"}},
        {"départ seul chevauche", "1100", HeureDuMardi(11), {"EcnSaisiePassageInfirmeriePbModifHeureDebut"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(StockageAllerAuRecord(UnitePassagesInfirmerie().Table(), visite));
        ASSERT_TRUE(ModifierHeureRetourPassageInfirmerie(HeureDuMardi(10, 30)));
        ASSERT_TRUE(ModifierAccompagnateurPassageInfirmerie(0));
        ASSERT_TRUE(ModifierCommentairePassageInfirmerie(""));
        messages.clear();
        const int r = Ouvrir({
            QuandDepartOuvert([] { TaperHeure("0900", Qt::Key_Tab); }),
            QuandRetourOuvert([&] { TaperHeure(c.retour); }),
            // Aucun, ALICE, CLARA: the second pupil
            QuandSansSaisie([] {
                QWidget* liste = DialoguePassage()->CBAccompagnateur;
                QTest::keyClick(liste, Qt::Key_Down);
                QTest::keyClick(liste, Qt::Key_Down);
                CliquerAuCentre(DialoguePassage()->EditCommentaire);
            }),
            QuandSansSaisie([&] { QTest::keyClicks(DialoguePassage()->EditCommentaire, QString::fromStdString(longue)); }),
            ValiderPassage(),
        });
        EXPECT_EQ(r, kPassageValide);
        const PassageInfirmerie v = Lue(visite);
        EXPECT_EQ(EnMinutesMardi(v.HeureDepart), EnMinutesMardi(HeureDuMardi(10)));
        EXPECT_EQ(EnMinutesMardi(v.HeureRetour), EnMinutesMardi(c.retourAttendu));
        EXPECT_EQ(v.Accompagnateur, e.clara);
        EXPECT_EQ(v.Commentaire.Texte(), longue.substr(0, 80));
        std::string attendu;
        for (const char* cle : c.refus) attendu += (attendu.empty() ? "" : " ") + TraduireCle(cle);
        EXPECT_EQ(messages, std::vector<std::string>{attendu + " " + TraduireCle("EcnSaisiePassageInfirmeriePbModif")});
    }
}

// A visit moved later than its own stored return (the return typed first, then the departure, as
// the dialog's bounds ask): Valider keeps both and says nothing, whether the return moves or is
// cleared.
TEST_F(SaisiePassage, DeplaceeAuDelaDeSonRetour) {
    struct Cas {
        const char* nom;
        const char* retour;
        double retourAttendu;
    } cas[] = {
        {"retour plus tard", "1145", HeureDuMardi(11, 45)},
        {"retour vidé", "", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(StockageAllerAuRecord(UnitePassagesInfirmerie().Table(), visite));
        ASSERT_TRUE(ModifierHeureDepartPassageInfirmerie(HeureDuMardi(10)));
        ASSERT_TRUE(ModifierHeureRetourPassageInfirmerie(HeureDuMardi(10, 30)));
        messages.clear();
        const int r = Ouvrir({
            LaisserDepart(),
            QuandSansSaisie([] { CliquerAuCentre(DialoguePassage()->PanelHeureRetour); }),
            QuandRetourOuvert([&] { TaperHeure(c.retour); }),
            QuandSansSaisie([] { CliquerAuCentre(DialoguePassage()->PanelHeureDepart); }),
            QuandDepartOuvert([] { TaperHeure("1100"); }),
            QuandRetourOuvert([] { QTest::keyClick(ChampSaisieImage.data(), Qt::Key_Escape); }),
            ValiderPassage(),
        });
        EXPECT_EQ(r, kPassageValide);
        const PassageInfirmerie v = Lue(visite);
        EXPECT_EQ(EnMinutesMardi(v.HeureDepart), EnMinutesMardi(HeureDuMardi(11)));
        EXPECT_EQ(EnMinutesMardi(v.HeureRetour), EnMinutesMardi(c.retourAttendu));
        EXPECT_EQ(messages, std::vector<std::string>{});
    }
}

// The companions offered: "Aucun", then the class's pupils over the year (CLARA left 6A in
// October), else the group's; the visit's companion chosen at the opening. Chosen by keys, Enter
// pressed in the list validates; the release of the Enter that ended the return entry does not.
TEST_F(SaisiePassage, Accompagnateurs) {
    const std::string aucun = TraduireCle("EcnSaisiePassageInfirmerieAucun");
    struct Cas {
        const char* nom;
        uint32_t classe, groupe, avant;
        std::vector<std::string> offerts;
        int choisiAvant;
        Qt::Key touche;
        uint32_t apres;
    } cas[] = {
        {"classe, Aucun retire l'accompagnateur", e.sixieme, 0, e.clara, {aucun, "ALICE  ", "CLARA  "}, 2, Qt::Key_Home, 0},
        {"groupe sans classe", 0, e.latin, 0, {aucun, "ALICE  ", "BRUNO  "}, 0, Qt::Key_End, e.bruno},
        {"ni classe ni groupe", 0, 0, 0, {aucun}, 0, Qt::Key_Down, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(StockageAllerAuRecord(UnitePassagesInfirmerie().Table(), visite));
        ASSERT_TRUE(ModifierAccompagnateurPassageInfirmerie(c.avant));
        std::vector<std::string> offerts;
        int choisi = -1;
        bool ouverteApresRelache = false;
        const int r = Ouvrir(
            {
                QuandDepartOuvert([] { TaperHeure("1000"); }),
                QuandRetourOuvert([] { TaperHeure("1030"); }),
                QuandSansSaisie([&] {
                    auto* liste = DialoguePassage()->CBAccompagnateur;
                    for (int i = 0; i < liste->count(); ++i) offerts.push_back(vcl::QStringToAnsi(liste->itemText(i)));
                    choisi = liste->currentIndex();
                    // the Enter that ended the entry comes up over the list
                    QTest::keyRelease(liste, Qt::Key_Return);
                    ouverteApresRelache = DialoguePassage()->ModalResult() == vcl::mrNone;
                    QTest::keyClick(liste, c.touche);
                    QTest::keyClick(liste, Qt::Key_Return);
                }),
            },
            0, false, c.classe, c.groupe);
        EXPECT_EQ(r, kPassageValide);
        EXPECT_TRUE(ouverteApresRelache);
        EXPECT_EQ(offerts, c.offerts);
        EXPECT_EQ(choisi, c.choisiAvant);
        EXPECT_EQ(Lue(visite).Accompagnateur, c.apres);
    }
}

// Supprimer, shown with both delete flags only, deletes the visit through its order; Annuler and
// Escape change nothing.
TEST_F(SaisiePassage, SupprimerOuAnnuler) {
    struct Cas {
        const char* nom;
        bool suppression;
        std::function<void()> fermer;
        int resultat;
        bool existe;
    } cas[] = {
        {"Supprimer", true, [] { CliquerAuCentre(DialoguePassage()->BtnSupprimer); }, kPassageSupprime, false},
        {"Echap", true, [] { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : DialoguePassage(), Qt::Key_Escape); },
         kPassageAnnule, true},
        {"Annuler", false, [] { CliquerAuCentre(DialoguePassage()->BtnAnnuler); }, kPassageAnnule, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t v = Visite(e.alice, HeureDuMardi(8, 10), HeureDuMardi(8, 20));
        bool bouton = !c.suppression;
        const int r = Ouvrir({QuandDepartOuvert([] { TaperHeure("0815", Qt::Key_Escape); }), QuandSansSaisie([&] {
                                  bouton = DialoguePassage()->BtnSupprimer->isVisible();
                                  c.fermer();
                              })},
                             v, c.suppression);
        EXPECT_EQ(r, c.resultat);
        EXPECT_EQ(bouton, c.suppression);
        const auto lue = LireEnregistrement<PassageInfirmerie>(v);
        EXPECT_EQ(lue.has_value() && lue->Ident != 0, c.existe);
        if (c.existe) {
            EXPECT_EQ(EnMinutesMardi(lue->HeureDepart), EnMinutesMardi(HeureDuMardi(8, 10))) << "the abandoned entry changed nothing";
        }
        if (c.existe && StockageAllerAuRecord(UnitePassagesInfirmerie().Table(), v)) SupprimerPassageInfirmerie();
    }
}

// While the dialog is open a second call answers 2 at once and shows nothing more.
TEST_F(SaisiePassage, DeuxiemeAppelRefuse) {
    int second = 0;
    TFicheSaisiePassageInfirmerie* premiere = nullptr;
    bool memeFiche = false;
    const int r = Ouvrir({LaisserDepart(), QuandSansSaisie([&] {
                              premiere = DialoguePassage();
                              second = SaisirPassageInfirmerie(0, 0, 0, false, false, "autre", e.sixieme, HeureDuMardi(12), HeureDuMardi(8));
                              memeFiche = DialoguePassage() == premiere;
                              CliquerAuCentre(DialoguePassage()->BtnAnnuler);
                          })});
    EXPECT_EQ(r, kPassageAnnule);
    EXPECT_EQ(second, kPassageAnnule);
    EXPECT_TRUE(memeFiche);
    // closed, it opens again
    EXPECT_EQ(Ouvrir({LaisserDepart(), ValiderPassage()}), kPassageValide);
}

// The comment is checked as it is typed for the supervisor, not for a consultation user (who may
// not use the checker).
TEST_F(SaisiePassage, CommentaireVerifie) {
    spell::TCorrecteurOrthographique correcteur;
    ASSERT_TRUE(correcteur.Charger("fr"));
    spell::TCorrecteurOrthographique* avant = CorrecteurPartage();
    DefinirCorrecteurPartage(&correcteur);
    struct Cas {
        essai::CompteEssai compte;
        const char* nom;
        QString soulignes;
    } cas[] = {{essai::kSuperviseur, "superviseur", "bonjoure|"}, {essai::kConsultation, "consultation", ""}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        essai::DroitsDuProgramme droits;
        essai::ConnexionEssai connexion;
        ASSERT_TRUE(connexion.Connecter(c.compte));
        QString vus;
        Ouvrir({LaisserDepart(), QuandSansSaisie([] { CliquerAuCentre(DialoguePassage()->EditCommentaire); }), QuandSansSaisie([&] {
                    QTest::keyClicks(DialoguePassage()->EditCommentaire, "Dit bonjoure en partant");
                    QApplication::processEvents();
                    const QTextBlock b = DialoguePassage()->EditCommentaire->document()->firstBlock();
                    for (const QTextLayout::FormatRange& f : b.layout()->formats())
                        if (f.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) vus += b.text().mid(f.start, f.length) + "|";
                    test::SauverImage(DialoguePassage(), std::string("SaisiePassageInfirmerie-") + c.nom);
                    CliquerAuCentre(DialoguePassage()->BtnAnnuler);
                })});
        EXPECT_EQ(vus, c.soulignes);
    }
    DefinirCorrecteurPartage(avant);
}
