// The SMS composition and its sending to a selection, on a small base without window: the selection
// kind of each screen and its selections, the counts of pupils reachable through their guardians,
// the text refused empty or over 160 characters (the dialog staying open), the template stored only
// by "save and send" and only with a text it may hold, nobody reachable, the extraction of the
// guardians with a wrong number, and a selection that fills the batch sending nothing.
#include <gtest/gtest.h>

#include <QTest>
#include <QTextEdit>

#include <optional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "communication/mail/ClientSmtp.h"
#include "communication/sms/EditionEnvoiSMS.h"
#include "communication/sms/FicheSMSType.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/NumerosTables.h"
#include "tables/communication/TableauSMS.h"
#include "tables/communication/TvlSMS.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlSMSType.h"

namespace tvl {
namespace {

// Every screen with every selection that decides: the kind the sending takes.
TEST(GenreSelectionSMS_, ParEcranEtSelections) {
    using E = EcranSMS;
    const struct {
        const char* nom;
        EcranSMS ecran;
        SelectionsSMS s;
        uint8_t genre;
    } cas[] = {
        {"grille d'absences", E::GrilleAbsences, {}, 0},
        {"classes, élèves et classes choisis", E::Classes, {.Eleves = 2, .Classes = 3}, 0},
        {"classes, classes seules", E::Classes, {.Classes = 1}, 3},
        {"classes, rien", E::Classes, {.ElevesExtraits = 4}, 2},
        {"groupes, élèves et groupes", E::Groupes, {.Eleves = 1, .Groupes = 1}, 0},
        {"groupes, groupes seuls", E::Groupes, {.Groupes = 2}, 4},
        {"groupes, rien", E::Groupes, {}, 2},
        {"professeurs choisis", E::Professeurs, {.Professeurs = 1}, 5},
        {"professeurs extraits", E::Professeurs, {.Eleves = 3}, 6},
        {"responsables choisis", E::Responsables, {.Responsables = 2}, 7},
        {"responsables de la liste", E::Responsables, {}, 8},
        {"maîtres de stage choisis", E::MaitresDeStage, {.MaitresDeStage = 1}, 9},
        {"maîtres de stage extraits", E::MaitresDeStage, {}, 10},
        {"personnels choisis", E::Personnels, {.Personnels = 4}, 11},
        {"personnels extraits", E::Personnels, {.Professeurs = 2}, 12},
        {"élèves choisis", E::Autre, {.Eleves = 1, .ElevesExtraits = 9}, 0},
        {"élèves extraits", E::Autre, {.ElevesExtraits = 9}, 1},
        // nobody chosen nor extracted: nobody, not a wider kind left by another screen
        {"élèves, rien", E::Autre, {.Classes = 5}, 0},
    };
    for (const auto& c : cas) EXPECT_EQ(GenreSelectionSMSPour(c.ecran, c.s), c.genre) << c.nom;
}

class EditionEnvoiSMS_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        DestinatairesSMSTypes.Valeur[SmsEleve] = [](uint32_t n, std::string& v) {
            const std::optional<Eleve> e = LireEnregistrement<Eleve>(n);
            if (e) v = e->Prenom.Texte();
            return e.has_value();
        };
        ASSERT_TRUE(CreerSMSType("Sortie", 1, 0, "Sortie avanc\xE9" "e demain."));
        modele = StockageNumeroRecordCourant(UniteSMSTypes().Table());
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(t);
            return int((boutons & mbOui) ? vcl::mrNo : vcl::mrOk);
        };
        OngletCourant = 0;
        VueRessourceCourante = 0;
    }
    void TearDown() override {
        SelectionRessources.Reinitialiser();
        essai::RendreBase();
    }

    // A family whose two guardians accept SMS or not, on these numbers; a pupil of it.
    uint32_t Famille(uint8_t sms1, const char* tel1, uint8_t sms2 = 0, const char* tel2 = "") {
        Responsables r;
        ResponsablesInitialiserEnregistrement(r);
        r.R[0].Nom.Affecter("FAMILLE");
        r.R[0].AutorisationSMS = sms1;
        r.R[0].TelPortable.Affecter(tel1);
        r.R[1].Nom.Affecter("FAMILLE");
        r.R[1].AutorisationSMS = sms2;
        r.R[1].TelPortable.Affecter(tel2);
        EXPECT_TRUE(UniteResponsables().Creer(&r, CM_CREER_RESPONSABLES));
        return StockageNumeroRecordCourant(UniteResponsables().Table());
    }
    uint32_t Eleve_(const char* prenom, uint32_t famille) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("ELEVE");
        e.Prenom.Affecter(prenom);
        e.Responsables = famille;
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    std::string TexteModele() { return LireEnregistrement<SMSType>(modele)->Texte.Texte(); }

    essai::GardeCrochet<DestinatairesPourSMSTypes> sms_{DestinatairesSMSTypes};
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<int> onglet_{OngletCourant};
    essai::GardeCrochet<int> vue_{VueRessourceCourante};
    std::vector<std::string> messages;
    uint32_t modele = 0;
};

// The editor's text replaced by what the keyboard types.
void Retaper(QTextEdit* memo, const QString& texte) {
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Delete);
    for (const QChar c : texte) {
        if (c == QLatin1Char('\n')) QTest::keyClick(memo, Qt::Key_Return);
        else QTest::keyClicks(memo, QString(c));
    }
}

// Three pupils chosen: one reachable, one whose guardians refuse SMS, one accepted on a number of
// eight digits; the counts line and the error line say so, the first template is in the editor.
TEST_F(EditionEnvoiSMS_, ComptesDesElevesChoisisEtModeleCharge) {
    const uint32_t a = Eleve_("Ana", Famille(1, "0612345678")), b = Eleve_("Bob", Famille(0, "0612345678")),
                   c = Eleve_("Cid", Famille(1, "06123456"));
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{a, b, c});
    DeterminerGenreSelectionSMS();
    ConstruireDestinatairesSMS();
    EXPECT_EQ(GenreSelectionSMS, 0);
    EXPECT_EQ(DestinatairesSMS.Nombre, 3u);
    EXPECT_EQ(NombreSMSAEnvoyer, 1u);
    EXPECT_EQ(NombreSansSMS, 1u);
    EXPECT_EQ(NombreSMSInvalides, 1u);
    std::string comptes, erreurs, memo;
    bool choix = false, extraire = false, enregistrer = true;
    test::Repondeur<TFicheEditionEtEnvoiSMS> r([&](TFicheEditionEtEnvoiSMS* f) {
        comptes = f->PanelElevesSelectionnes->text().toStdString();
        erreurs = f->LabelElevesErreur->text().toStdString();
        choix = f->RdBtnSelection->isChecked() && f->RdBtnSelection->isVisible() && !f->RdBtnTousLesEleves->isVisible();
        extraire = f->BtnExtaireResp->isVisible();
        enregistrer = f->BtnEnregistrerEtEnvoyer->isEnabled();
        memo = f->FicheSMSType->MemoTexte->toPlainText().toStdString();
        test::SauverImage(f, "edition-envoi-sms-eleves-choisis");
        QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
    });
    uint32_t smsType = 7;
    std::string texte = "avant";
    EXPECT_EQ(EditerEtEnvoyerSMS(kRessourceSMSEleves, 0, DestinatairesSMS.Nombre, NombreSMSAEnvoyer, NombreSansSMS, NombreSMSInvalides, smsType, texte), 2);
    EXPECT_EQ(comptes, "3 \u00e9l\u00e8ves s\u00e9lectionn\u00e9s - 1 SMS sera envoy\u00e9");
    EXPECT_EQ(erreurs, "1 \u00e9l\u00e8ve sans SMS - 1 \u00e9l\u00e8ve avec un num\u00e9ro erron\u00e9");
    EXPECT_TRUE(choix);
    EXPECT_TRUE(extraire);
    EXPECT_FALSE(enregistrer) << "enabled only while the editor has the focus";
    EXPECT_EQ(memo, "Sortie avanc\u00e9e demain.");
    EXPECT_EQ(smsType, 0u);
    EXPECT_EQ(texte, "");
    EXPECT_FALSE(FicheEditionEtEnvoiSMS());
    LongSetLiberer(DestinatairesSMS);
}

// What the user types, sent: 160 characters go (a line break counting two), 161 or nothing are
// refused with their message and the dialog stays until cancelled; the template keeps its text.
TEST_F(EditionEnvoiSMS_, CentSoixanteCaracteresAuPlus) {
    const struct {
        const char* nom;
        QString tape;
        int resultat;
        std::string texte;
        const char* message;
    } cas[] = {
        {"160", QString(160, QLatin1Char('a')), 1, std::string(160, 'a'), nullptr},
        {"158 et un retour", QString(158, QLatin1Char('b')) + "\n", 1, std::string(158, 'b') + "\r\n", nullptr},
        {"161", QString(161, QLatin1Char('c')), 2, "", "EcnApercuSMSLimitesA160Caracteres"},
        {"159 et un retour", QString(159, QLatin1Char('d')) + "\n", 2, "", "EcnApercuSMSLimitesA160Caracteres"},
        {"vide", QString(), 2, "", "EcnApercuSMSMessageVide"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.clear();
        bool resteOuvert = true;
        test::Repondeur<TFicheEditionEtEnvoiSMS> r([&](TFicheEditionEtEnvoiSMS* f) {
            Retaper(f->FicheSMSType->MemoTexte, c.tape);
            QTest::mouseClick(f->BtnEnvoyerSMS, Qt::LeftButton);
            if (c.resultat != 1) {
                resteOuvert = f->isVisible();
                QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
            }
        });
        uint32_t smsType = 0;
        std::string texte;
        EXPECT_EQ(EditerEtEnvoyerSMS(kRessourceSMSEleves, 0, 0, 0, 0, 0, smsType, texte), c.resultat);
        EXPECT_EQ(texte, c.texte);
        EXPECT_EQ(smsType, c.resultat == 1 ? modele : 0u);
        EXPECT_TRUE(resteOuvert);
        ASSERT_EQ(messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(messages[0], TraduireCle(c.message));
        }
        EXPECT_EQ(TexteModele(), "Sortie avanc\xE9" "e demain.") << "only \"save and send\" stores";
    }
}

// "Save and send", enabled while the editor has the focus: a text of 161 is refused and the template
// keeps its own; 160 is stored into it and sent. With the pupil of the absence grid the text comes
// back merged for him.
TEST_F(EditionEnvoiSMS_, EnregistrerEtEnvoyer) {
    for (const int longueur : {161, 160}) {
        SCOPED_TRACE(longueur);
        messages.clear();
        bool active = false;
        test::Repondeur<TFicheEditionEtEnvoiSMS> r([&](TFicheEditionEtEnvoiSMS* f) {
            Retaper(f->FicheSMSType->MemoTexte, QString(longueur, QLatin1Char('x')));
            active = f->BtnEnregistrerEtEnvoyer->isEnabled();
            QTest::mouseClick(f->BtnEnregistrerEtEnvoyer, Qt::LeftButton);
            if (f->isVisible()) QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
        });
        uint32_t smsType = 0;
        std::string texte;
        const int resultat = EditerEtEnvoyerSMS(kRessourceSMSEleves, 0, 0, 0, 0, 0, smsType, texte);
        EXPECT_TRUE(active);
        if (longueur == 161) {
            EXPECT_EQ(resultat, 2);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], TraduireCle("EcnApercuSMSLimitesA160Caracteres"));
            EXPECT_EQ(TexteModele(), "Sortie avanc\xE9" "e demain.");
        } else {
            EXPECT_EQ(resultat, 1);
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(TexteModele(), std::string(160, 'x'));
            EXPECT_EQ(texte, std::string(160, 'x'));
        }
    }
}

// A text changed in the dialog, then another template clicked: the first keeps its text; the
// second's text is what goes.
TEST_F(EditionEnvoiSMS_, ChangerDeModeleNEnregistreRien) {
    ASSERT_TRUE(CreerSMSType("Rentree", 1, 0, "Rentree lundi."));
    const uint32_t second = StockageNumeroRecordCourant(UniteSMSTypes().Table());
    test::Repondeur<TFicheEditionEtEnvoiSMS> r([&](TFicheEditionEtEnvoiSMS* f) {
        TFicheSMSType* m = f->FicheSMSType;
        ASSERT_EQ(m->Lignes.size(), 2u);
        ASSERT_EQ(m->SMSTypeCourantNumero, m->Lignes[0].Numero);
        Retaper(m->MemoTexte, "Autre texte");
        const int autre = m->Lignes[0].Numero == modele ? 0 : 1;
        vcl::TRect c;
        m->ListeSMSType->RectangleCellule(0, m->ListeSMSType->Liste->FixedRows() + autre, c);
        QTest::mouseClick(m->ListeSMSType->Liste->Client(), Qt::LeftButton, {}, QPoint(c.Left + 4, (c.Top + c.Bottom) / 2));
        QTest::mouseClick(f->BtnEnvoyerSMS, Qt::LeftButton);
    });
    uint32_t smsType = 0;
    std::string texte;
    ASSERT_EQ(EditerEtEnvoyerSMS(kRessourceSMSEleves, 0, 0, 0, 0, 0, smsType, texte), 1);
    EXPECT_EQ(smsType, modele);
    EXPECT_EQ(texte, "Sortie avanc\xE9" "e demain.");
    EXPECT_EQ(LireEnregistrement<SMSType>(second)->Texte.Texte(), "Rentree lundi.");
    EXPECT_EQ(TexteModele(), "Sortie avanc\xE9" "e demain.");
}

// Nobody the pupils' guardians allow to reach: the kind's message, no dialog, nothing recorded.
TEST_F(EditionEnvoiSMS_, PersonneDeJoignable) {
    const uint32_t a = Eleve_("Ana", Famille(0, "0612345678")), b = Eleve_("Bob", 0);
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{a, b});
    int dialogues = 0;
    test::Repondeur<TFicheEditionEtEnvoiSMS> r([&](TFicheEditionEtEnvoiSMS* f) {
        ++dialogues;
        QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
    });
    EnvoyerSMSEleves();
    EXPECT_EQ(dialogues, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnAffCourrierEleveAucunSMS"));
    EXPECT_EQ(SMSEnvoyesNombre(), 0u);
    EXPECT_EQ(DestinatairesSMS.Valeurs, nullptr) << "the sender frees its recipients";
}

// The extraction button: the guardians' extraction holds only those of the chosen pupils who accept
// SMS on a wrong number; nothing is sent.
TEST_F(EditionEnvoiSMS_, ExtraireLesResponsablesAuMauvaisNumero) {
    const uint32_t fa = Famille(1, "0612345678", 1, "12"), fb = Famille(1, "06 12 34 56 78", 0, "0612"), fc = Famille(1, "0698765432");
    const uint32_t a = Eleve_("Ana", fa), b = Eleve_("Bob", fb);
    Eleve_("Cid", fc);
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{a, b});
    test::Repondeur<TFicheEditionEtEnvoiSMS> r([&](TFicheEditionEtEnvoiSMS* f) {
        ASSERT_TRUE(f->BtnExtaireResp->isVisible());
        QTest::mouseClick(f->BtnExtaireResp, Qt::LeftButton);
    });
    EnvoyerSMSEleves();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ResponsablesCompterExtraits(), 2u);
    const auto extrait = [](uint32_t famille, int rang) { return LireEnregistrement<Responsables>(famille)->R[rang].Extrait != 0; };
    EXPECT_FALSE(extrait(fa, 0));
    EXPECT_TRUE(extrait(fa, 1));
    EXPECT_TRUE(extrait(fb, 0));
    EXPECT_FALSE(extrait(fb, 1)) << "guardian 2 of Bob does not accept SMS";
    EXPECT_FALSE(extrait(fc, 0));
    EXPECT_EQ(SMSEnvoyesNombre(), 0u);
}

// A selection whose SMS fill the batch of 10,000: nothing is sent, the records prepared are removed,
// and the user is told the limit.
TEST_F(EditionEnvoiSMS_, LotPleinRienNePart) {
    const uint32_t famille = Famille(1, "0612345678");
    std::vector<uint32_t> eleves;
    for (uint32_t i = 0; i < kTailleTableauSMS; ++i) eleves.push_back(Eleve_(("Eve" + std::to_string(i)).c_str(), famille));
    SelectionRessources[kVueRessourceEleves].Definir(eleves);
    ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(t);
        return int((boutons & mbOui) ? vcl::mrYes : vcl::mrOk);
    };
    test::Repondeur<TFicheEditionEtEnvoiSMS> r([&](TFicheEditionEtEnvoiSMS* f) { QTest::mouseClick(f->BtnEnvoyerSMS, Qt::LeftButton); });
    EnvoyerSMSEleves();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], TexteCle("EcnAffCourrierEleveConfirmerEnvoi", {"10000"}));
    EXPECT_EQ(messages[1], TexteCle("EcnEditionEtEnvoiSMSTropDeDestinataires", {"10000"}));
    EXPECT_EQ(SMSEnvoyesNombre(), 0u);
}

// The supervisors' wrong-number keys are spelled with "î": they are found.
TEST(EditionEnvoiSMSCles, MaitresDeStageAvecAccent) {
    for (const char* cle : {"EcnEditionEtEnvoiSMSMa\xEEtreDeStageAvecMauvaisSMS", "EcnEditionEtEnvoiSMSMa\xEEtresDeStageAvecMauvaisSMS"})
        EXPECT_NE(TraduireCle(cle), cle);
}

} // namespace
} // namespace tvl
