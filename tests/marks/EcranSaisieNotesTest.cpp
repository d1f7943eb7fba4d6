// The marks screen driven with the real keyboard and mouse over the school of the averages: each
// mark typed is in the base at once, the row and the class strip follow the marks model, and each
// refusal leaves the base and the cell as they were with its French message.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Artefacts.h"
#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "FichierEcoleEssai.h"
#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/GardesPorts.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "marks/saisie/EcnAffNote.h"
#include "marks/saisie/EcnLstService.h"
#include "marks/saisie/EcnMessageNoteImpossible.h"
#include "objectdb/Traduction.h"
#include "people/FicheServices.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/EtatBase.h"
#include "tables/notes/ListeServices.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"

namespace essai {
namespace {

using namespace tvl;

// Answers each in-place mark editor with the next action, Escape once they are used up.
class EsnFrappes {
public:
    using Action = std::function<void(QWidget* champ)>;
    explicit EsnFrappes(std::deque<Action> actions) : actions_(std::move(actions)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            TChampsSaisieNoteOuCoefficient* champ = ChampSaisieNote.data();
            if (!champ || champ->property("esnRepondu").toBool()) return;
            champ->setProperty("esnRepondu", true);
            ++ouverts;
            positions.push_back(champ->pos());
            if (actions_.empty()) return QTest::keyClick(champ, Qt::Key_Escape);
            Action a = actions_.front();
            actions_.pop_front();
            a(champ);
            // an action that leaves the editor open fails the test instead of hanging it
            QPointer<QWidget> reste(champ);
            QTimer::singleShot(500, [reste] {
                if (!reste) return;
                ADD_FAILURE() << "the editor stayed open";
                QTest::keyClick(reste.data(), Qt::Key_Escape);
            });
        });
        minuteur_.start(2);
    }
    int ouverts = 0;
    std::vector<QPoint> positions;

private:
    std::deque<Action> actions_;
    QTimer minuteur_;
};

EsnFrappes::Action EsnTaper(const char* texte, Qt::Key fin = Qt::Key_Return) {
    return [texte, fin](QWidget* c) {
        if (*texte) QTest::keyClicks(c, texte);
        QTest::keyClick(c, fin);
    };
}

class EcranNotes : public EcoleDesMoyennes {
protected:
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        // the secretary, whose group may enter marks, at the program's start-up login
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return 1;
        };
        hote = new QWidget;
        hote->resize(1100, 560);
        hote->show();
        QApplication::setActiveWindow(hote);
        ASSERT_TRUE(QTest::qWaitForWindowActive(hote));
        AfficherNotesDansPanneau(hote);
        Choisir(FR);
    }
    void TearDown() override {
        RetirerNotesDuPanneau();
        delete hote;
        SelectionServices = {};
        EcoleDesMoyennes::TearDown();
    }
    void Choisir(uint32_t service) {
        SelectionServices.Services = {service};
        ActualiserAffichageNotes();
        ASSERT_TRUE(FicheAffichageNote);
    }
    GrilleNotes& G() { return FicheAffichageNote->Grille; }
    size_t LigneDe(uint32_t eleve) {
        for (size_t i = 0; i < G().Lignes.size(); ++i)
            if (G().Lignes[i].Eleve == eleve) return i;
        ADD_FAILURE() << "no row for pupil " << eleve;
        return 0;
    }
    // The first ordinary /20 test column, the /40 one, the bonus test's.
    size_t Colonne(bool bonus, TNote bareme = kNoteVingt) {
        for (size_t i = 0; i < G().Colonnes.size(); ++i) {
            const ColonneDevoirGrille& c = G().Colonnes[i];
            if (c.Bonus == bonus && !c.Facultatif && c.Bareme == bareme) return i;
        }
        ADD_FAILURE() << "no such column";
        return 0;
    }
    TVyxStringList* Liste() { return FicheAffichageNote->ListeEleves->Liste; }
    QPoint Centre(int numero, uint32_t eleve) {
        const int col = Liste()->LirePositionAfficheeColonne(numero) - 1;
        const int row = FicheAffichageNote->LigneGrilleDe(LigneDe(eleve));
        const vcl::TRect r = Liste()->CalculerRectangleCellule(col, row);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    QPoint CelluleDevoir(size_t colonne, uint32_t eleve) {
        return Centre(FicheAffichageNote->NumeroPremiereColonneDevoir() + int(colonne), eleve);
    }
    // Apart from the previous click by more than the double-click interval, so that its first press
    // is not taken as the second of the previous one.
    void DoubleClic(QPoint p) {
        QTest::mouseDClick(Liste()->Client(), Qt::LeftButton, Qt::NoModifier, p, QApplication::doubleClickInterval() + 50);
    }
    // The pupil's mark in the base, 0xFFFF without one.
    TNote NoteEnBase(size_t colonne, uint32_t eleve) {
        return NotesDEleveChercher(G().Colonnes[colonne].Devoir, eleve) ? NoteDEleveCourante().Note : kNoteSansValeurEncore;
    }
    std::string Nette(uint32_t eleve) {
        G().LigneCourante = LigneDe(eleve);
        return TexteMoyenneNetteLigne(G());
    }
    // What the marks model computes for the pupil: the grid must show the same.
    std::string NetteDuModele(uint32_t eleve) {
        return NoteEnTexte(MoyennesEleveService(eleve, FR, 0, classe, true, false).Ponderee, false, false);
    }
    void Photo(const char* nom) {
        QApplication::processEvents();
        hote->grab().save(DossierArtefacts() + "/" + nom + ".png");
    }

    QWidget* hote = nullptr;
    std::vector<std::string> messages;
    ConnexionNotes connexion_;
    GardeCrochet<TProcAfficherMessage> messagesGarde_{ProcAfficherMessage};
};

// The hand-worked table on the screen, then marks typed: a number, "a" for absent in the cell below
// (Enter goes down), Escape; each in the base at once, the row and the strip following the model.
TEST_F(EcranNotes, NotesTapeesEtMoyennesDuTableauALaMain) {
    ASSERT_EQ(G().Lignes.size(), 3u);
    EXPECT_EQ(Nette(A), "13,83");
    EXPECT_EQ(Nette(B), "11,60");
    EXPECT_EQ(Nette(C), "15,00");
    EXPECT_EQ(TexteMoyenneNetteClasse(G()), "13,48");
    EXPECT_EQ(TexteMoyenneBruteClasse(G()), "12,88");
    Photo("ecran-notes-1100");

    const size_t f1 = Colonne(false);
    {
        EsnFrappes frappes({EsnTaper("17"), EsnTaper("a")});
        DoubleClic(CelluleDevoir(f1, A));
        EXPECT_EQ(frappes.ouverts, 3);  // A, then B below, then C closed by Escape
    }
    EXPECT_EQ(NoteEnBase(f1, A), EmN(17));
    EXPECT_EQ(NoteEnBase(f1, B), kNoteAbsent);
    EXPECT_EQ(NoteEnBase(f1, C), EmN(15));
    EXPECT_TRUE(messages.empty());
    for (uint32_t e : {A, B, C}) EXPECT_EQ(Nette(e), NetteDuModele(e));
    EXPECT_NE(Nette(A), "13,83");
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    uint32_t rang = 0;
    TNote t = 0, p = 0, b = 0;
    CalculerMoyennesClasseService(FR, A, true, false, rang, t, p, b);
    EXPECT_EQ(TexteMoyenneNetteClasse(G()), NoteEnTexte(p, false, false));
    G().LigneCourante = LigneDe(B);
    EXPECT_EQ(TexteNoteCellule(f1, G()), "Abs");

    // Emptied (Delete until empty, then Enter): the mark is deleted and the cell shows the empty look.
    {
        EsnFrappes frappes({[](QWidget* c) {
            QTest::keyClick(c, Qt::Key_Delete);
            QTest::keyClick(c, Qt::Key_Delete);
            EXPECT_EQ(ChampSaisieNote->Text(), "");
            QTest::keyClick(c, Qt::Key_Escape);
            // Escape drops it: typed again and validated
        }});
        DoubleClic(CelluleDevoir(f1, A));
    }
    EXPECT_EQ(NoteEnBase(f1, A), EmN(17));
    {
        EsnFrappes frappes({[](QWidget* c) {
            QTest::keyClick(c, Qt::Key_Delete);
            QTest::keyClick(c, Qt::Key_Delete);
            QTest::keyClick(c, Qt::Key_Return);
        }});
        DoubleClic(CelluleDevoir(f1, A));
    }
    EXPECT_EQ(NoteEnBase(f1, A), kNoteSansValeurEncore);
    EXPECT_EQ(G().Lignes[LigneDe(A)].Notes[f1], kNoteSansValeur);
    EXPECT_EQ(Nette(A), NetteDuModele(A));
    Photo("ecran-notes-apres-saisie");
}

// A special mark typed as its label's letters stays that special mark, whatever the letters after
// the one that picks it; only a number takes its place. Each sequence is typed over A's 12: the
// base holds the special mark and A's and the class's averages are those without his mark. Three
// of them down the column are found again in the base saved and read back.
TEST_F(EcranNotes, LibelleTapeEnToutesLettres) {
    const size_t f1 = Colonne(false);
    const uint32_t devoir = G().Colonnes[f1].Devoir;
    ASSERT_EQ(NoteEnBase(f1, A), EmN(12));
    const auto remettre12 = [&] {
        EsnFrappes frappes({EsnTaper("12")});
        DoubleClic(CelluleDevoir(f1, A));
        ASSERT_EQ(NoteEnBase(f1, A), EmN(12));
    };
    {
        EsnFrappes frappes({[](QWidget* c) {
            QTest::keyClick(c, Qt::Key_Delete);
            QTest::keyClick(c, Qt::Key_Delete);
            QTest::keyClick(c, Qt::Key_Return);
        }});
        DoubleClic(CelluleDevoir(f1, A));
    }
    ASSERT_EQ(NoteEnBase(f1, A), kNoteSansValeurEncore);
    const std::string netteSans = Nette(A), classeSans = TexteMoyenneNetteClasse(G());
    ASSERT_NE(netteSans, "13,83");

    const struct {
        const char* frappes;
        TNote attendue;
    } cas[] = {
        {"abs", kNoteAbsent},     {"ABS", kNoteAbsent},     {"a.", kNoteAbsent},
        {"ax", kNoteAbsent},      {"disp", kNoteDispense},  {"inap", kNoteInapte},
        {"n.not", kNoteNonNote},  {"nnot", kNoteNonNote},   {"n.rdu", kNoteNonRendu},
        {"rdu", kNoteNonRendu},   {"ad", kNoteDispense},    {"a7", EmN(7)},
        {"abs 9", EmN(9)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.frappes);
        remettre12();
        messages.clear();
        {
            EsnFrappes frappes({EsnTaper(c.frappes)});
            DoubleClic(CelluleDevoir(f1, A));
        }
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(NoteEnBase(f1, A), c.attendue);
        EXPECT_EQ(Nette(A), NetteDuModele(A));
        if (!NoteEstNumerique(c.attendue)) {
            EXPECT_EQ(Nette(A), netteSans);
            EXPECT_EQ(TexteMoyenneNetteClasse(G()), classeSans);
        }
    }
    Photo("ecran-notes-libelles-tapes");

    {
        EsnFrappes frappes({EsnTaper("abs"), EsnTaper("inap"), EsnTaper("n.rdu")});
        DoubleClic(CelluleDevoir(f1, A));
    }
    GardesPortsBase ports;
    QTemporaryDir dossier;
    ASSERT_NO_FATAL_FAILURE(::essai::EcrireEtLireFichierEcole(dossier, [] { RetirerNotesDuPanneau(); }, messages));
    for (const auto& [eleve, attendue] : {std::pair{A, kNoteAbsent}, std::pair{B, kNoteInapte}, std::pair{C, kNoteNonRendu}}) {
        ASSERT_TRUE(NotesDEleveChercher(devoir, eleve));
        EXPECT_EQ(NoteDEleveCourante().Note, attendue);
    }
    InitialiserEcritureBase();
    InitialiserChargementBase();
    InitialiserEnteteBase();
    ReinitialiserEtatBase();
}

// Refusals: a mark above the scale (the bounds message once), a locked test, a period closed for
// the class while the others are open. Each leaves the base and the cell as they were.
TEST_F(EcranNotes, RefusSansRienChanger) {
    const size_t f1 = Colonne(false);
    const std::string avant = Nette(C);
    {
        EsnFrappes frappes({EsnTaper("25")});
        DoubleClic(CelluleDevoir(f1, C));
        EXPECT_EQ(frappes.ouverts, 1);  // the chain stops
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlSaisieLaValeurDoit") + "  0,00 " + TraduireCle("TvlSaisieet") + " 20,00.");
    EXPECT_EQ(NoteEnBase(f1, C), EmN(15));
    EXPECT_EQ(Nette(C), avant);

    struct Cas {
        const char* nom;
        std::function<void()> preparer;
        const char* cle;
    };
    const Cas cas[] = {
        {"devoir verrouillé",
         [&] {
             ASSERT_TRUE(StockageAllerAuRecord(UniteTableDevoirs().Table(), G().Colonnes[f1].Devoir));
             ASSERT_TRUE(ModifierVerrouillageDevoir(true));
         },
         "EcnAffNoteDevoirVerrouille"},
        {"période clôturée, les autres ouvertes",
         [&] {
             ASSERT_TRUE(StockageAllerAuRecord(UniteTableDevoirs().Table(), G().Colonnes[f1].Devoir));
             ASSERT_TRUE(ModifierVerrouillageDevoir(false));
             ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 1));
             ASSERT_TRUE(ModifierClotureNoteRelationPeriodeClasse(true));
         },
         "EcnAffNotePeriodeCloturee"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        c.preparer();
        ActualiserAffichageNotes();
        messages.clear();
        EsnFrappes frappes({EsnTaper("3")});
        DoubleClic(CelluleDevoir(f1, A));
        EXPECT_EQ(frappes.ouverts, 0);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], TraduireCle(c.cle));
        EXPECT_NE(messages[0], c.cle) << "a French text";
        EXPECT_EQ(NoteEnBase(f1, A), EmN(12));
    }
}

// Each user of the profiles file at the start-up login types 17 over A's 12 in the first French
// test: the supervisor's and the secretary's mark is in the cell and in the base saved and read
// back; for a user of a consultation group the double click opens no editor and the keys typed on
// the cell change neither its text nor the base.
TEST_F(EcranNotes, UneNoteTapeeSelonLUtilisateurConnecte) {
    const struct {
        CompteEssai compte;
        bool modification;
    } cas[] = {{kSuperviseur, true}, {kSecretaire, true}, {kConsultation, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.compte.Login);
        // the school as built, shown after this user's login
        TearDown();
        SetUp();
        RetirerNotesDuPanneau();
        ASSERT_TRUE(connexion_.Connecter(c.compte));
        ASSERT_EQ(AccesEnModification(), c.modification);
        AfficherNotesDansPanneau(hote);
        Choisir(FR);
        const size_t f1 = Colonne(false);
        const uint32_t devoir = G().Colonnes[f1].Devoir;
        auto texte = [&] {
            G().LigneCourante = LigneDe(A);
            return TexteNoteCellule(f1, G());
        };
        ASSERT_EQ(texte(), "12,00");
        {
            // 17 in A's editor, then the one below left by Escape
            EsnFrappes frappes({EsnTaper("17")});
            DoubleClic(CelluleDevoir(f1, A));
            if (!c.modification) {
                QTest::keyClicks(Liste()->Client(), "17");
                QTest::keyClick(Liste()->Client(), Qt::Key_Return);
            }
            EXPECT_EQ(frappes.ouverts, c.modification ? 2 : 0);
        }
        Photo((std::string("ecran-notes-saisie-") + c.compte.Login).c_str());
        const TNote attendue = c.modification ? EmN(17) : EmN(12);
        EXPECT_EQ(texte(), c.modification ? "17,00" : "12,00");
        EXPECT_EQ(NoteEnBase(f1, A), attendue);
        EXPECT_TRUE(messages.empty());
        GardesPortsBase ports;
        QTemporaryDir dossier;
        ASSERT_NO_FATAL_FAILURE(::essai::EcrireEtLireFichierEcole(dossier, [] { RetirerNotesDuPanneau(); }, messages));
        ASSERT_TRUE(NotesDEleveChercher(devoir, A));
        EXPECT_EQ(NoteDEleveCourante().Note, attendue);
    }
}

// A mark typed into an editor the grid gave when it was built for the secretary, once another user
// has logged in: the routine asks the right again. The supervisor and the teacher of the service
// write; a secretary whose group may not enter marks, a consultation user and the teacher of
// another service are refused with the message, nothing written, in the base read back too.
TEST_F(EcranNotes, UneSaisieOuverteRedemandeLeDroit) {
    static constexpr CompteEssai kSansNotes{"SNO", "SANSNOTE"};
    ASSERT_TRUE(connexion_.DonnerGroupeAuxEnseignants());
    const std::string refus = TraduireCle("EcnAffNoteSaisieNonAutorisee");
    const struct {
        const char* nom;
        UtilisateurNotes qui;
        uint32_t service;
        bool ecrit;
    } cas[] = {
        {"bureau sans le droit de saisir les notes", CompteSans(kSansNotes, {Droit::SBSaisieDeNotes}), FR, false},
        {"utilisateur en consultation", Compte(kConsultation), FR, false},
        {"professeur d'un autre service", Enseignant(p2), FR, false},
        {"professeur du service", Enseignant(p2), LAT, true},
        {"superviseur", Compte(kSuperviseur), FR, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // the school as built, its grid built for the secretary
        TearDown();
        SetUp();
        Choisir(c.service);
        ASSERT_TRUE(ConnexionNotes::DonnerProfil(p2));
        ASSERT_TRUE(connexion_.Connecter(c.qui));
        const size_t f1 = Colonne(false);
        const uint32_t devoir = G().Colonnes[f1].Devoir;
        const TNote avant = NoteEnBase(f1, A);
        ASSERT_NE(avant, EmN(17));
        messages.clear();
        {
            EsnFrappes frappes({EsnTaper("17")});
            DoubleClic(CelluleDevoir(f1, A));
            EXPECT_EQ(frappes.ouverts > 0, c.ecrit);
        }
        EXPECT_EQ(messages, c.ecrit ? std::vector<std::string>{} : std::vector<std::string>{refus});
        const TNote attendue = c.ecrit ? EmN(17) : avant;
        EXPECT_EQ(NoteEnBase(f1, A), attendue);
        GardesPortsBase ports;
        QTemporaryDir dossier;
        ASSERT_NO_FATAL_FAILURE(::essai::EcrireEtLireFichierEcole(dossier, [] { RetirerNotesDuPanneau(); }, messages));
        EXPECT_EQ(NotesDEleveChercher(devoir, A) ? NoteDEleveCourante().Note : kNoteSansValeurEncore, attendue);
    }
}

// Movement keys: Down validates and opens the cell below; Left leaves only from the caret's start;
// Tab goes to the next test column.
TEST_F(EcranNotes, ToucheDeDeplacement) {
    const size_t f1 = Colonne(false);
    const size_t f2 = Colonne(false, EmN(40));
    ASSERT_NE(f1, f2);
    const size_t gauche = std::min(f1, f2), droite = std::max(f1, f2);
    std::string texteGauche;
    EsnFrappes frappes({[](QWidget* c) { QTest::keyClick(c, Qt::Key_Down); },
                        [](QWidget* c) {
                            QTest::keyClick(c, Qt::Key_Left);  // inside the text: the caret moves
                            EXPECT_EQ(FinSaisie, 0);
                            QTest::keyClick(c, Qt::Key_Home);
                            EXPECT_EQ(FinSaisie, 0);
                            QTest::keyClick(c, Qt::Key_Left);
                        },
                        [&](QWidget* c) {
                            texteGauche = static_cast<TChampsSaisieNoteOuCoefficient*>(c)->Text();
                            QTest::keyClick(c, Qt::Key_Tab);
                        }});
    DoubleClic(CelluleDevoir(droite, A));
    ASSERT_EQ(frappes.ouverts, 4);
    const auto coin = [&](size_t colonne, uint32_t eleve) {
        const int col = Liste()->LirePositionAfficheeColonne(FicheAffichageNote->NumeroPremiereColonneDevoir() + int(colonne)) - 1;
        const vcl::TRect r = Liste()->CalculerRectangleCellule(col, FicheAffichageNote->LigneGrilleDe(LigneDe(eleve)));
        return QPoint(r.Left, r.Top);
    };
    EXPECT_EQ(frappes.positions[0], coin(droite, A));
    EXPECT_EQ(frappes.positions[1], coin(droite, B));
    EXPECT_EQ(frappes.positions[2], coin(droite - 1, B));
    // the editor the left arrow opened holds that cell's mark: B's 8 in the /20 test, just left of the /40
    ASSERT_EQ(gauche + 1, droite);
    EXPECT_EQ(texteGauche, "8,00");
    EXPECT_EQ(frappes.positions[3], coin(droite, B));
    // nothing typed: the marks are as they were
    EXPECT_EQ(NoteEnBase(f1, A), EmN(12));
    EXPECT_EQ(NoteEnBase(f2, B), EmN(20));
}

// A bonus of -2.5 typed in the bonus column: in the base at once, the net average 2.50 lower.
TEST_F(EcranNotes, BonusNegatif) {
    ASSERT_TRUE(FicheAffichageNote->ColonneBonus);
    EXPECT_EQ(Nette(C), "15,00");
    {
        EsnFrappes frappes({EsnTaper("-2,5")});
        const int numero = Liste()->LireNumeroColonne("BONUSAffNote");
        DoubleClic(Centre(numero, C));
        EXPECT_EQ(frappes.ouverts, 1);  // the last row: Enter ends the chain
    }
    int16_t bonus = 0;
    SurEnregistrement(UniteEleves(), C, [&] {
        SurEnregistrement(UniteServices(), FR, [&] { bonus = RecupererBonusEleveService(1); });
    });
    EXPECT_EQ(TNote(bonus), NoteRendreNegative(EmN(2, 50)));
    EXPECT_EQ(Nette(C), "12,50");
    EXPECT_EQ(TexteBonusLigne(G().Lignes[LigneDe(C)]), "-2,50");
    EXPECT_TRUE(messages.empty());
    // A special mark's label is no bonus: nothing is written.
    {
        EsnFrappes frappes({EsnTaper("a")});
        DoubleClic(Centre(Liste()->LireNumeroColonne("BONUSAffNote"), C));
    }
    SurEnregistrement(UniteEleves(), C, [&] {
        SurEnregistrement(UniteServices(), FR, [&] { bonus = RecupererBonusEleveService(1); });
    });
    EXPECT_EQ(TNote(bonus), NoteRendreNegative(EmN(2, 50)));
    EXPECT_EQ(Nette(C), "12,50");
}

// A pupil who joined after a test: his greyed cell opens the dialog in class mode on the test's
// date; the test moved after his arrival, the cell applies and takes a mark.
TEST_F(EcranNotes, CaseGriseeCorrigeeParLeDialogue) {
    const uint32_t tot = Test(FR, 2, 45995);
    Periode(2);
    Choisir(FR);
    size_t col = 99;
    for (size_t i = 0; i < G().Colonnes.size(); ++i)
        if (G().Colonnes[i].Devoir == tot) col = i;
    ASSERT_NE(col, 99u);
    EXPECT_EQ(G().Lignes[LigneDe(D)].Etats[col], ecHorsClasse);
    Photo("ecran-notes-case-grisee");
    bool vu = false;
    QTimer::singleShot(20, [&] {
        TFicheMessageNoteImpossible* f = FicheMessageNoteImpossible;
        ASSERT_TRUE(f);
        vu = true;
        EXPECT_EQ(f->Eleve, D);
        EXPECT_EQ(f->Groupe, 0u);
        EXPECT_EQ(f->DateDevoir, 45995);
        f->SaisieDateDevoir->SetDate(46005);
        QTest::mouseClick(f->BtnCreerValider, Qt::LeftButton);
    });
    QTest::mouseClick(Liste()->Client(), Qt::LeftButton, Qt::NoModifier, CelluleDevoir(col, D), QApplication::doubleClickInterval() + 50);
    EXPECT_TRUE(vu);
    const auto etat = [&] {
        for (size_t i = 0; i < G().Colonnes.size(); ++i)
            if (G().Colonnes[i].Devoir == tot) col = i;
        return G().Lignes[LigneDe(D)].Etats[col];
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return etat() == ecApplicable; }));
    EXPECT_EQ(etat(), ecApplicable);
    {
        EsnFrappes frappes({EsnTaper("11")});
        DoubleClic(CelluleDevoir(col, D));
    }
    EXPECT_EQ(NoteEnBase(col, D), EmN(11));
}


// The marks typed are in the base file: saved, read back, and shown again by the screen.
TEST_F(EcranNotes, NotesRetrouveesApresEnregistrementEtRelecture) {
    const size_t f1 = Colonne(false);
    const uint32_t devoir = G().Colonnes[f1].Devoir;
    {
        EsnFrappes frappes({EsnTaper("18"), EsnTaper("a")});
        DoubleClic(CelluleDevoir(f1, A));
    }
    ASSERT_EQ(NoteEnBase(f1, A), EmN(18));
    GardesPortsBase ports;
    QTemporaryDir dossier;
    ASSERT_NO_FATAL_FAILURE(::essai::EcrireEtLireFichierEcole(dossier, [] { RetirerNotesDuPanneau(); }, messages));
    EXPECT_TRUE(NotesDEleveChercher(devoir, A));
    EXPECT_EQ(NoteDEleveCourante().Note, EmN(18));
    EXPECT_TRUE(NotesDEleveChercher(devoir, B));
    EXPECT_EQ(NoteDEleveCourante().Note, kNoteAbsent);
    AffichagePeriodes.GenreAffiche = 1;
    Periode(1);
    AfficherNotesDansPanneau(hote);
    Choisir(FR);
    G().LigneCourante = LigneDe(A);
    size_t col = 99;
    for (size_t i = 0; i < G().Colonnes.size(); ++i)
        if (G().Colonnes[i].Devoir == devoir) col = i;
    ASSERT_NE(col, 99u);
    EXPECT_EQ(TexteNoteCellule(col, G()), "18,00");
    EXPECT_EQ(Nette(A), NetteDuModele(A));
    InitialiserEcritureBase();
    InitialiserChargementBase();
    InitialiserEnteteBase();
    ReinitialiserEtatBase();
}

// Without a service the title asks for one by the resource kind and nothing can be created; a
// service whose marking is off in the period shows only the title with the period's name.
TEST_F(EcranNotes, SansServiceOuNotationInactive) {
    struct Cas {
        int genre;
        const char* cle;
    };
    const Cas cas[] = {{1, "EcnAffNoteSelectionnerMatiere"}, {2, "EcnAffNoteSelectionnerProf"},
                       {3, "EcnAffNoteSelectionnerClasse"}, {4, "EcnAffNoteSelectionnerGroupe"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cle);
        SelectionRessources.Genre = c.genre;
        SelectionServices.Services.clear();
        ActualiserAffichageNotes();
        EXPECT_EQ(FicheAffichageNote->PanelTitreNote->Caption(), TraduireCle(c.cle));
        EXPECT_FALSE(FicheAffichageNote->BtnCreer->isEnabled());
        EXPECT_TRUE(G().Lignes.empty());
    }
    SelectionRessources.Reinitialiser();
    ASSERT_TRUE(ChercherRelationPeriodeService(1, FR));
    ASSERT_TRUE(ModifierPeriodeActiveRelationPeriodeService(false));
    Choisir(FR);
    EXPECT_EQ(FicheAffichageNote->PanelTitreNote->Caption(), TraduireCle("EcnaffNotesServiceNotationInactif") + " " +
                                                                  TraduireCle("TvlConstTrimestre1"));
    EXPECT_FALSE(FicheAffichageNote->PanelGrilleNote->isVisible());
    EXPECT_FALSE(FicheAffichageNote->BtnCreer->isVisible());
}

// The title follows the host's size class; the screen photographed at a small size.
TEST_F(EcranNotes, TitreSelonLaTailleDeLHote) {
    TDispositionFenetrePrincipale disposition;
    GardeCrochet<TDispositionFenetrePrincipale*> garde{DispositionFenetrePrincipale};
    DispositionFenetrePrincipale = &disposition;
    struct Cas {
        int classe;
        std::string titre;
    };
    const Cas cas[] = {
        {3, "3A > LATIN"},
        {4, TraduireCle("EcnAffNoteElevesDeLa") + " 3A " + TraduireCle("EcnAffNoteElevesDans") + " LATIN"},
        {6, TraduireCle("EcnAffNoteElevesDeLaClasse") + " 3A " + TraduireCle("EcnAffNoteDansLeGroupe") + " LATIN"},
    };
    for (const Cas& c : cas) {
        disposition.ClasseLargeur = c.classe;
        Choisir(LAT);
        EXPECT_EQ(FicheAffichageNote->PanelTitreNote->Caption(), c.titre);
    }
    // The group's pupils only: A and B.
    EXPECT_EQ(G().Lignes.size(), 2u);
    hote->resize(760, 420);
    QApplication::processEvents();
    disposition.ClasseLargeur = 3;
    Choisir(FR);
    Photo("ecran-notes-760");
    EXPECT_EQ(FicheAffichageNote->PanelTitreNote->Caption(), TraduireCle("TvlConstClasse") + " 3A");

    // A wide window but a narrow host: the host's own width sets the class, and the title follows
    // each resize of the host.
    disposition.ClasseLargeur = 6;
    Choisir(LAT);
    struct Largeur {
        int largeur;
        std::string titre;
    };
    const Largeur largeurs[] = {{640, "3A > LATIN"},
                                {760, "3A > LATIN"},
                                {900, cas[1].titre},
                                {1100, cas[2].titre},
                                {640, "3A > LATIN"}};
    for (const Largeur& l : largeurs) {
        SCOPED_TRACE(l.largeur);
        hote->resize(l.largeur, 420);
        QApplication::processEvents();
        EXPECT_EQ(FicheAffichageNote->PanelTitreNote->Caption(), l.titre);
    }
    Photo("ecran-notes-titre-hote-etroit-640");
}

// The program's service sheet, docked or detached as a test leaves it, put back as the user had it.
class EsnFicheServiceGardee {
public:
    EsnFicheServiceGardee() {
        creee_ = !FicheService();
        if (creee_) CreerFicheService();
        detachee_ = FicheService()->Detachee();
        visibles_ = FicheService()->ParametresVisibles();
        FicheService()->FixerDetachee(false);
        FicheService()->FixerParametresVisibles(false);
    }
    ~EsnFicheServiceGardee() {
        // the screen lets the sheet go before it is put back or freed
        RetirerNotesDuPanneau();
        FicheService()->FixerDetachee(detachee_);
        FicheService()->FixerParametresVisibles(visibles_);
        if (creee_) LibererFicheService();
    }

private:
    bool creee_ = false, detachee_ = false, visibles_ = true;
};

QColor EsnQCouleur(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// The service sheet under the grid (the tools button), then as its own window (the detach button),
// then docked back by closing its window: it shows the grid's service all along, the grid gives
// it room only while it is docked, and marks typed meanwhile are in the base with the row and
// the strip following. Taken as an office user who may enter marks, no teacher connected, at two
// size classes.
TEST_F(EcranNotes, FicheServiceAncreeDetacheeEtRamenee) {
    EsnFicheServiceGardee garde;
    // shown again: the tools button reads the sheet's setting, off here
    RetirerNotesDuPanneau();
    AfficherNotesDansPanneau(hote);
    TDispositionFenetrePrincipale disposition;
    GardeCrochet<TDispositionFenetrePrincipale*> gardeDisposition{DispositionFenetrePrincipale};
    DispositionFenetrePrincipale = &disposition;
    disposition.ClasseLargeur = 5;
    // the chooser lists the services of 3A, FR picked: the sheet finds it there
    SelectionRessources.Reinitialiser();
    SelectionRessources.Genre = kVueRessourceClasses;
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{classe});
    SelectionServices.Services = {FR};
    ActualiserListeServicesSelection(true);
    Choisir(FR);
    TFicheAffichageNote* f = FicheAffichageNote;
    TFicheService* fs = FicheService();
    ASSERT_FALSE(f->BtnOutil->isChecked());
    EXPECT_TRUE(f->PanelOptions->isHidden());
    EXPECT_FALSE(fs->isVisible());
    const int hauteurSansOutils = f->PanelGrilleNote->height();
    // the screen stands beside the chooser, not over it
    const QWidget* choix = FicheListeServicesSelection->PanelServicesSelection;
    EXPECT_GE(f->PanelNote->x(), choix->x() + choix->width());

    const size_t f1 = Colonne(false);
    const auto taperEtVerifier = [&](uint32_t eleve, const char* note, TNote attendue) {
        const std::string classeAvant = TexteMoyenneNetteClasse(G());
        {
            EsnFrappes frappes({EsnTaper(note)});
            DoubleClic(CelluleDevoir(f1, eleve));
        }
        EXPECT_EQ(NoteEnBase(f1, eleve), attendue);
        EXPECT_EQ(Nette(eleve), NetteDuModele(eleve));
        EXPECT_NE(TexteMoyenneNetteClasse(G()), classeAvant);
    };

    // docked under the grid
    QTest::mouseClick(f->BtnOutil, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs->isVisible(); }));
    EXPECT_TRUE(f->BtnOutil->isChecked());
    EXPECT_TRUE(fs->ParametresVisibles()) << "the tools button's state is kept";
    EXPECT_EQ(fs->parentWidget(), f->PanelOptionsClient);
    EXPECT_TRUE(fs->isVisible());
    EXPECT_TRUE(f->PanelOptions->isVisible());
    EXPECT_EQ(fs->ServiceMontre(), FR);
    EXPECT_LT(f->PanelGrilleNote->height(), hauteurSansOutils);
    EXPECT_LE(f->PanelGrilleNote->y() + f->PanelGrilleNote->height(), f->PanelOptions->y());
    EXPECT_EQ(f->PanelOptionsTop->width(), 597) << "size class above 2";
    Photo("ecran-notes-fiche-service-ancree-classe5");
    taperEtVerifier(A, "17", EmN(17));
    // a setting changed in the docked sheet is stored on the service and the grid computed again
    {
        int recalculs = 0;
        GardeCrochet<std::function<void()>> gardeRecalcul{NotesEcrans.RecalculerAffichageNotes};
        const std::function<void()> reel = NotesEcrans.RecalculerAffichageNotes;
        ASSERT_TRUE(reel);
        NotesEcrans.RecalculerAffichageNotes = [&] {
            ++recalculs;
            reel();
        };
        ASSERT_FALSE(fs->CaseAppreciations->isChecked());
        // on its box: the check box is as wide as the sheet
        QTest::mouseClick(fs->CaseAppreciations, Qt::LeftButton, {}, QPoint(8, fs->CaseAppreciations->height() / 2));
        EXPECT_TRUE(fs->CaseAppreciations->isChecked());
        EXPECT_EQ(recalculs, 1);
        EXPECT_EQ(Nette(A), NetteDuModele(A));
    }
    // a smaller size class: the tools bar takes the panel's width
    hote->resize(720, 480);
    disposition.ClasseLargeur = 2;
    QApplication::processEvents();
    DisposerAffichageNotes();
    EXPECT_EQ(f->PanelOptionsTop->width(), f->PanelOptions->width() - 4);
    Photo("ecran-notes-fiche-service-ancree-classe2");
    hote->resize(1100, 560);
    disposition.ClasseLargeur = 5;
    QApplication::processEvents();

    // detached: its own window, the grid takes the room back
    QTest::mouseClick(f->BtnDetacher, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs->isWindow() && fs->isVisible(); }));
    EXPECT_TRUE(fs->Detachee());
    EXPECT_TRUE(fs->isWindow());
    EXPECT_TRUE(fs->isVisible());
    EXPECT_TRUE(f->PanelOptions->isHidden());
    EXPECT_EQ(f->PanelGrilleNote->height(), hauteurSansOutils);
    fs->grab().save(DossierArtefacts() + "/ecran-notes-fiche-service-detachee.png");
    taperEtVerifier(B, "13", EmN(13));
    // another service picked: the window follows
    Choisir(MA);
    EXPECT_EQ(fs->ServiceMontre(), MA);
    Choisir(FR);

    // closing its window docks it back under the grid
    fs->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fs->Detachee() && f->PanelOptions->isVisible(); }));
    EXPECT_FALSE(fs->Detachee());
    EXPECT_EQ(fs->parentWidget(), f->PanelOptionsClient);
    EXPECT_TRUE(f->PanelOptions->isVisible());
    EXPECT_LT(f->PanelGrilleNote->height(), hauteurSansOutils);
    taperEtVerifier(C, "9", EmN(9));

    // the screen shown again keeps the tools on and docks the sheet at once
    RetirerNotesDuPanneau();
    EXPECT_FALSE(fs->isVisible()) << "the sheet leaves with the screen";
    EXPECT_EQ(fs->parentWidget(), nullptr);
    AfficherNotesDansPanneau(hote);
    Choisir(FR);
    f = FicheAffichageNote;
    EXPECT_TRUE(f->BtnOutil->isChecked());
    EXPECT_EQ(fs->parentWidget(), f->PanelOptionsClient);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->PanelOptions->isVisible(); }));
    EXPECT_TRUE(f->PanelOptions->isVisible());

    // the tools off: the sheet leaves, the grid takes the room back
    QTest::mouseClick(f->BtnOutil, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fs->isVisible(); }));
    EXPECT_FALSE(fs->ParametresVisibles());
    EXPECT_FALSE(fs->isVisible());
    EXPECT_TRUE(f->PanelOptions->isHidden());
    EXPECT_TRUE(messages.empty());
    SelectionRessources.Reinitialiser();

    // the three marks typed around the sheet's moves are in the base file
    const uint32_t devoir = G().Colonnes[f1].Devoir;
    GardesPortsBase ports;
    QTemporaryDir dossier;
    ASSERT_NO_FATAL_FAILURE(::essai::EcrireEtLireFichierEcole(dossier, [] { RetirerNotesDuPanneau(); }, messages));
    const std::pair<uint32_t, TNote> attendues[] = {{A, EmN(17)}, {B, EmN(13)}, {C, EmN(9)}};
    for (const auto& [eleve, note] : attendues) {
        ASSERT_TRUE(NotesDEleveChercher(devoir, eleve));
        EXPECT_EQ(NoteDEleveCourante().Note, note);
    }
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), FR));
    EXPECT_EQ(ServiceCourant().SaisieAppreciationSousServices, 1) << "the sheet's setting";
    InitialiserEcritureBase();
    InitialiserChargementBase();
    InitialiserEnteteBase();
    ReinitialiserEtatBase();
}

// The year as the chooser gives it (the whole year selected, its calculation the average of the
// periods' averages): the period columns follow the scheme, three for trimesters, two for semesters,
// none for a yearly scheme; per period, none.
TEST_F(EcranNotes, ColonnesDesPeriodesSelonLeGenre) {
    GardeCrochet<EtatAffichagePeriodes> periodes{AffichagePeriodes};
    GardeCrochet<uint8_t> mode{ModeCalculMoyennes};
    struct Cas {
        uint8_t modeCalcul, genreSelection, genreAffiche;
        std::array<bool, 3> colonnes;
    };
    const Cas cas[] = {{1, 1, 1, {true, true, true}},   {1, 1, 2, {true, true, false}}, {1, 1, 3, {false, false, false}},
                       {1, 0, 1, {true, true, true}},   {2, 1, 1, {false, false, false}}, {2, 2, 1, {false, false, false}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.modeCalcul) << ", selection " << int(c.genreSelection)
                                        << ", scheme " << int(c.genreAffiche));
        ModeCalculMoyennes = c.modeCalcul;
        AffichagePeriodes.GenreSelection = c.genreSelection;
        AffichagePeriodes.GenreAffiche = c.genreAffiche;
        AffichagePeriodes.PeriodeAffichee = c.genreSelection == 2 ? 1 : 0;
        RecalculerSelection();
        Choisir(FR);
        EXPECT_EQ(FicheAffichageNote->ColonnesPeriodes, c.colonnes);
        for (int p = 1; p <= 3; ++p)
            EXPECT_EQ(Liste()->EstColonneNommeeAffichee("MoyT" + std::to_string(p) + "AffNote"), c.colonnes[size_t(p - 1)]) << p;
    }
}

// Over the year: the third title row of a test in the colours of its periods (one period, its
// colour; two, side by side), the period columns on their periods' colours, the service's name
// framed in its colour. The host made narrow, the test columns scroll: the strip's test cells
// follow the grid's scroll bar, and the grid follows the strip's.
TEST_F(EcranNotes, AnneeCouleursDesPeriodesEtDefilementDeLaBande) {
    ASSERT_TRUE(CreerDevoir(FR, kNoteUn, false, kEmT2, false, false, "", kNoteVingt, false, {{FR, 1, 2}}));
    const uint32_t deux = NumeroCourant(UniteTableDevoirs());
    // the year, every period's tests shown
    ChoisirPeriodeCalcul(1, kPeriodeAnnee);
    AffichagePeriodes.GenreSelection = 0;
    RecalculerSelection();
    Choisir(FR);
    ASSERT_TRUE(G().ModeAnnee);
    EXPECT_EQ(FicheAffichageNote->ColonnesPeriodes, (std::array<bool, 3>{true, true, true}));
    Photo("ecran-notes-annee");
    QApplication::processEvents();
    const QImage image = Liste()->Client()->grab().toImage();
    const auto pixel = [&](int col, int row, int dx, int dy) {
        const vcl::TRect r = Liste()->CalculerRectangleCellule(col, row);
        return image.pixelColor(dx >= 0 ? r.Left + dx : r.Right + dx, dy >= 0 ? r.Top + dy : r.Bottom + dy);
    };
    const auto colonneAffichee = [&](uint32_t devoir) {
        for (size_t i = 0; i < G().Colonnes.size(); ++i)
            if (G().Colonnes[i].Devoir == devoir)
                return Liste()->LirePositionAfficheeColonne(FicheAffichageNote->NumeroPremiereColonneDevoir() + int(i)) - 1;
        ADD_FAILURE() << "no column for test " << devoir;
        return 0;
    };
    const QColor t1 = EsnQCouleur(CouleurPeriodeNotes(1)), t2 = EsnQCouleur(CouleurPeriodeNotes(2));
    EXPECT_NE(t1, t2);
    size_t premier = 99;
    for (size_t i = 0; i < G().Colonnes.size(); ++i)
        if (G().Colonnes[i].Date == kEmT1 && !G().Colonnes[i].Bonus && !G().Colonnes[i].Facultatif) premier = i;
    ASSERT_NE(premier, 99u);
    const int c1 = colonneAffichee(G().Colonnes[premier].Devoir), c12 = colonneAffichee(deux);
    struct Cas {
        const char* nom;
        int col, dx;
        QColor attendue;
    };
    const Cas cas[] = {{"T1 test", c1, 3, t1}, {"T1 test, right edge", c1, -3, t1},
                       {"T1 and T2 test, left half", c12, 3, t1}, {"T1 and T2 test, right half", c12, -3, t2}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(pixel(c.col, 2, c.dx, 2), c.attendue);
    }
    // the period columns on their colours, the service framed in its subject's colour
    const int moyT2 = Liste()->LirePositionAfficheeColonne(Liste()->LireNumeroColonne("MoyT2AffNote")) - 1;
    EXPECT_EQ(pixel(moyT2, 0, 3, 3), t2);
    EXPECT_EQ(pixel(c1, 1, 1, 6), EsnQCouleur(LireCouleurMatiere(francais)));
    EXPECT_EQ(pixel(c1, 1, 6, 1), EsnQCouleur(LireCouleurMatiere(francais)));
    EXPECT_EQ(pixel(c1, 1, 6, -2), EsnQCouleur(LireCouleurMatiere(francais)));

    // newest first: the third period's column first, in the grid and in the strip; oldest first
    // (the chronological button) the other way round
    const auto ordre = [](TVyxStringList* l, const char* modele) {
        std::vector<int> rangs;
        for (int p = 1; p <= 3; ++p) {
            char nom[32];
            std::snprintf(nom, sizeof nom, modele, p);
            rangs.push_back(l->LirePositionAfficheeColonne(l->LireNumeroColonne(nom)));
        }
        return rangs;
    };
    const auto decroissant = [](const std::vector<int>& r) { return r[2] < r[1] && r[1] < r[0]; };
    const auto croissant = [](const std::vector<int>& r) { return r[0] < r[1] && r[1] < r[2]; };
    EXPECT_TRUE(decroissant(ordre(Liste(), "MoyT%dAffNote")));
    EXPECT_TRUE(decroissant(ordre(FicheAffichageNote->ListeMoyennes, "MoyenneT%d")));
    QTest::mouseClick(FicheAffichageNote->BtnOrdreChronologique, Qt::LeftButton);
    EXPECT_TRUE(croissant(ordre(Liste(), "MoyT%dAffNote")));
    EXPECT_TRUE(croissant(ordre(FicheAffichageNote->ListeMoyennes, "MoyenneT%d")));
    QTest::mouseClick(FicheAffichageNote->BtnOrdreChronologiqueInverse, Qt::LeftButton);
    EXPECT_FALSE(EtatNotes.OrdreChronologique);

    // narrow: the test columns scroll; the grid's scroll bar moves the strip along
    hote->resize(640, 420);
    QApplication::processEvents();
    DisposerAffichageNotes();
    TVyxStringList* grille = Liste();
    TVyxStringList* bande = FicheAffichageNote->ListeMoyennes;
    QScrollBar* barre = grille->horizontalScrollBar();
    ASSERT_TRUE(barre->isVisible()) << "the grid is cut: it scrolls";
    const auto abscisseGrille = [&] {
        const vcl::TRect r = grille->CalculerRectangleCellule(grille->LeftCol(), 0);
        return grille->Client()->mapTo(FicheAffichageNote->PanelGrilleNote, QPoint(r.Left, 0)).x();
    };
    const auto abscisseBande = [&] {
        const vcl::TRect r = bande->CalculerRectangleCellule(bande->LeftCol(), 0);
        return bande->Client()->mapTo(FicheAffichageNote->PanelGrilleNote, QPoint(r.Left, 0)).x();
    };
    EXPECT_NEAR(abscisseGrille(), abscisseBande(), 4) << "the first test cells one under the other";
    QTest::mouseClick(barre, Qt::LeftButton, {}, QPoint(barre->width() - 4, barre->height() / 2));
    QApplication::processEvents();
    ASSERT_GT(grille->LeftCol(), grille->FixedCols());
    EXPECT_EQ(bande->LeftCol() - bande->FixedCols(), grille->LeftCol() - grille->FixedCols());
    EXPECT_NEAR(abscisseGrille(), abscisseBande(), 4);
    Photo("ecran-notes-annee-defilee-640");
    // and the strip's moves the grid back
    if (QScrollBar* b = bande->horizontalScrollBar(); b->isVisible()) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
    } else {
        bande->EcrirePremiereColVisible(bande->FixedCols());
    }
    QApplication::processEvents();
    EXPECT_EQ(grille->LeftCol(), grille->FixedCols());
    EXPECT_EQ(bande->LeftCol(), bande->FixedCols());
}

} // namespace
} // namespace essai
