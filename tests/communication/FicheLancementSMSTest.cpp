// The mail merge's SMS launch over a small base, its SMS posted to the local HTTPS listener: BLANC's
// and CARON's guardians accept SMS on a mobile, DUMAS's nobody. The dialog is driven with the mouse;
// what the listener received, the follow-ups, the events and the rows are read back.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRadioButton>
#include <QTest>
#include <QXmlStreamReader>

#include <map>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "LancementEssai.h"
#include "SelectionEssai.h"
#include "communication/EcouteurSMS.h"
#include "communication/mailmerge/FicheLancementSMS.h"
#include "communication/sms/ParametresSms.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FicheSelection.h"
#include "objectdb/Traduction.h"
#include "platform/windows/SettingsStore.h"
#include "tables/communication/LancementSMS.h"
#include "tables/communication/TvlSMS.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {
namespace {
namespace lancementsmsessai {

using QZ = essai::Quinzaine;
using essai_lancement::DernierCree;

QPoint CentreLigne(TVyxStringList* l, int ligne) {
    vcl::TRect r;
    l->RectangleCellule(0, l->FixedRows() + ligne - 1, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}


// The SMS of the listener's request n: number and text.
std::vector<std::pair<std::string, std::string>> SMSRecus(essai::EcouteurSMS& e, int n) {
    std::vector<std::pair<std::string, std::string>> r;
    QXmlStreamReader x(e.Requete(n));
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"SMS") {
            const std::string tel = x.attributes().value("TEL").toString().toStdString();
            r.emplace_back(tel, x.readElementText().toStdString());
        }
    return r;
}

class LancementSMS_ : public essai_lancement::BaseLancementEssai {
protected:
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<decltype(AdministrationEcrans.NumeroEtablissement)> etablissement_{AdministrationEcrans.NumeroEtablissement};
    std::vector<std::string> vus;
    uint32_t blanc = 0, caron = 0, dumas = 0, absence = 0, matin = 0, autre = 0;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PreparerLancement());
        GenresPublipostage = kFiltrePublipostageAbsences;
        EnvoiATousAutreType = false;
        SMSTypeChoisi = 0;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            vus.push_back(texte);
            return int(vcl::mrOk);
        };
        AdministrationEcrans.NumeroEtablissement = [] { return std::string("0751234A"); };
        blanc = CreerEleve("BLANC", Famille("ROUX", "0611111111", true));
        caron = CreerEleve("CARON", Famille("SIMON", "0622222222", true));
        dumas = CreerEleve("DUMAS", Famille("MARIN", "0633333333", false));
        quinzaine->Cours({});
        absence = Modele("Absence", "Absence ce jour");
        matin = Modele("Matin", "Absent ce matin");
        autre = Modele("Autre", "Merci de nous appeler");
    }
    void TearDown() override {
        win::SettingsStore s;
        s.DeleteKey("SMS");
        s.Flush();
        EnvoiATousAutreType = false;
        SMSTypeChoisi = 0;
        RendreLancement();
    }
    static uint32_t Famille(const char* nom, const char* portable, bool sms) {
        Responsables f{};
        UniteResponsables().InitialiserEnregistrement(&f);
        f.R[0].Nom.Affecter(nom);
        f.R[0].Prenoms.Affecter("Lou");
        f.R[0].TelPortable.Affecter(portable);
        f.R[0].AutorisationSMS = sms ? 1 : 0;
        f.R[0].ResponsableUnique = 1;
        EXPECT_TRUE(CreerResponsables(f));
        return DernierCree(UniteResponsables());
    }
    static uint32_t Modele(const char* libelle, const char* texte) {
        EXPECT_TRUE(CreerSMSType(libelle, 1, 0, texte));
        return DernierCree(UniteSMSTypes());
    }
    // A morning absence of that day under the SMS template (0 none), ticked for SMS, shown as a row.
    static uint32_t CocherSMS(uint32_t eleve, int jour, uint32_t modele) {
        EXPECT_TRUE(AbsenceCreer(eleve, 0, QZ::Place(jour, 0), QZ::Place(jour, 1), 0));
        const uint32_t a = DernierCree(UniteAbsences());
        if (modele) {
            EXPECT_TRUE(AbsenceModifierSMSType(modele));
        }
        EXPECT_TRUE(AbsenceModifierSelectionSMS(true));
        SurEleve(eleve, [&] { PublipostageAjouterEvenement(a, true, QZ::Jour(30)); });
        return a;
    }
    static void Regler(const essai::EcouteurSMS& e) {
        ASSERT_TRUE(EcrireParametresSms(e.Parametres()));
    }
    // The absence's follow-ups of an SMS sent, of that template (any: all of them).
    static constexpr uint32_t kTousModeles = ~0u;
    static int SuivisSMS(uint32_t a, uint32_t modele) {
        int n = 0;
        for (const uint32_t s : SuivisDuFait(kSuiviAbsence, a))
            if (const auto r = LireEnregistrement<Suivi>(s);
                r && r->ActionEnvoi == ActionDeSuiviSMS() && (modele == kTousModeles || r->SMSType == modele))
                ++n;
        return n;
    }
    static uint32_t SMSRecords() { return StockageNombreRecords(UniteSMSEnvoyes().Table()); }
    // The dialog's rows: label and number of pupils.
    static std::vector<std::pair<std::string, uint32_t>> Lignes() {
        std::vector<std::pair<std::string, uint32_t>> v;
        for (uint32_t p = 1; p <= SMSTypesLancementNombre(); ++p)
            if (const auto m = SMSTypeLancementALaPosition(p)) v.emplace_back(m->Libelle.Texte(), m->NombreEleves);
        return v;
    }
    // LancerEnvoiSMS with the dialog answered by `agir`; the rows it handed back.
    std::vector<uint32_t> Lancer(const std::function<void(TFicheLancementSMS*)>& agir, bool* valide = nullptr) {
        LongSet r;
        LongSetInitialiser(r);
        test::Repondeur<TFicheLancementSMS> dialogue(agir);
        const bool v = LancerEnvoiSMS(r);
        if (valide) *valide = v;
        std::vector<uint32_t> lignes;
        for (uint32_t i = 1; i <= r.Nombre; ++i) lignes.push_back(r[i]);
        LongSetLiberer(r);
        return lignes;
    }
    static void Envoyer(TFicheLancementSMS* d) {
        ASSERT_TRUE(d->BtnEnvoyerSMS->isEnabled());
        QTest::mouseClick(d->BtnEnvoyerSMS, Qt::LeftButton);
    }
};

// One SMS per pupil and template: BLANC's three absences under one template give one, CARON's two
// under two templates give two; each absence gets a follow-up per guardian reached, loses its
// template and its tick, and so does its row.
TEST_F(LancementSMS_, UnSMSParEleveEtParModele) {
    essai::EcouteurSMS ecouteur({QJsonObject{{"code", 0}}});
    ASSERT_GT(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
    ASSERT_NO_FATAL_FAILURE(Regler(ecouteur));
    const std::vector<uint32_t> b = {CocherSMS(blanc, 1, absence), CocherSMS(blanc, 2, absence), CocherSMS(blanc, 3, absence)};
    const uint32_t c1 = CocherSMS(caron, 1, absence), c2 = CocherSMS(caron, 2, matin);
    std::vector<std::pair<std::string, uint32_t>> lignes;
    bool valide = false;
    const std::vector<uint32_t> envoyees = Lancer(
        [&](TFicheLancementSMS* d) {
            lignes = Lignes();
            EXPECT_EQ(d->Caption(), TraduireCle("EcnLancementSMSTitre"));
            EXPECT_TRUE(d->RBSMSTypeADefinir->isVisible());
            test::SauverImage(d, "lancement-sms-deux-modeles");
            Envoyer(d);
        },
        &valide);
    EXPECT_TRUE(valide);
    EXPECT_EQ(lignes, (std::vector<std::pair<std::string, uint32_t>>{{"Absence", 2}, {"Matin", 1}})) << "no row without template";
    ASSERT_EQ(ecouteur.Journal().size(), 1) << ecouteur.Erreurs().toStdString();
    std::multimap<std::string, std::string> recus;
    for (const auto& [tel, texte] : SMSRecus(ecouteur, 0)) recus.emplace(tel, texte);
    EXPECT_EQ(recus, (std::multimap<std::string, std::string>{
                         {"0611111111", "Absence ce jour"}, {"0622222222", "Absence ce jour"}, {"0622222222", "Absent ce matin"}}));
    EXPECT_EQ(vus.back(), "3 " + TraduireCle("EcnEditionEtEnvoiSMSCorrectementEnvoyes"));
    EXPECT_EQ(envoyees.size(), 5u) << "every row sent";
    for (const uint32_t a : b) EXPECT_EQ(SuivisSMS(a, absence), 1);
    EXPECT_EQ(SuivisSMS(c1, absence), 1);
    EXPECT_EQ(SuivisSMS(c2, matin), 1);
    for (const uint32_t a : {b[0], b[1], b[2], c1, c2}) {
        EXPECT_EQ(LireEnregistrement<Absence>(a)->SMSType, 0u);
        EXPECT_EQ(LireEnregistrement<Absence>(a)->SelectionSMS, 0);
    }
    for (uint32_t p = 1; PublipostageAllerALaLigne(p); ++p) {
        EXPECT_EQ(LignePublipostageCourante().SMSAEnvoyer, 0) << p;
        EXPECT_EQ(LignePublipostageCourante().SMSType, 0u) << p;
    }
    EXPECT_EQ(SMSRecords(), 3u);
}

// The other-type mode: one SMS of the template chosen for each pupil with a ticked row, whatever
// template his rows had; DUMAS, whom nobody can reach, gets none and his row stays to send.
TEST_F(LancementSMS_, UnSeulModelePourTousUnSMSParEleve) {
    essai::EcouteurSMS ecouteur({QJsonObject{{"code", 0}}});
    ASSERT_GT(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
    ASSERT_NO_FATAL_FAILURE(Regler(ecouteur));
    const uint32_t b1 = CocherSMS(blanc, 1, absence), b2 = CocherSMS(blanc, 2, matin);
    const uint32_t c1 = CocherSMS(caron, 1, 0), d1 = CocherSMS(dumas, 1, absence);
    int choix = 0;
    Lancer([&](TFicheLancementSMS* d) {
        EXPECT_FALSE(d->EditChoixSMSType->isVisible());
        QTest::mouseClick(d->RBSMSTypeADefinir, Qt::LeftButton, {}, QPoint(8, d->RBSMSTypeADefinir->height() / 2));
        EXPECT_TRUE(EnvoiATousAutreType);
        EXPECT_FALSE(d->ListeSMSType->isVisible());
        ASSERT_TRUE(d->EditChoixSMSType->isVisible());
        EXPECT_FALSE(d->BtnEnvoyerSMS->isEnabled()) << "no template chosen yet";
        test::Repondeur<TFicheSelection> selection([&](TFicheSelection* s) {
            ++choix;
            ::essai::ChoisirDansLaSelection(s, autre);
        });
        QTest::mouseDClick(d->EditChoixSMSType, Qt::LeftButton, {}, d->EditChoixSMSType->rect().center());
        EXPECT_EQ(d->EditChoixSMSType->Caption(), "Autre");
        test::SauverImage(d, "lancement-sms-un-modele-pour-tous");
        Envoyer(d);
    });
    EXPECT_EQ(choix, 1);
    ASSERT_EQ(ecouteur.Journal().size(), 1);
    const auto recus = SMSRecus(ecouteur, 0);
    EXPECT_EQ(recus, (std::vector<std::pair<std::string, std::string>>{{"0611111111", "Merci de nous appeler"},
                                                                        {"0622222222", "Merci de nous appeler"}}));
    for (const uint32_t a : {b1, b2, c1}) EXPECT_EQ(SuivisSMS(a, autre), 1) << a;
    EXPECT_EQ(SuivisSMS(d1, kTousModeles), 0);
    EXPECT_EQ(LireEnregistrement<Absence>(d1)->SelectionSMS, 1) << "nobody reached: still to send";
    EXPECT_EQ(LireEnregistrement<Absence>(d1)->SMSType, absence);
    EXPECT_EQ(SMSTypeChoisi, 0u) << "cleared with the dialog";
}

// Only rows without template: the other-type choice is hidden, "Envoyer les SMS" waits for the red
// row's template, chosen under the list with a double click; the row then sent with it.
TEST_F(LancementSMS_, LaLigneRougeSansModele) {
    essai::EcouteurSMS ecouteur({QJsonObject{{"code", 0}}});
    ASSERT_GT(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
    ASSERT_NO_FATAL_FAILURE(Regler(ecouteur));
    const uint32_t b1 = CocherSMS(blanc, 1, 0);
    Lancer([&](TFicheLancementSMS* d) {
        EXPECT_EQ(Lignes(), (std::vector<std::pair<std::string, uint32_t>>{{TraduireCle("EcnLancementPublipostageAChoisir"), 1}}));
        EXPECT_FALSE(d->RBSMSTypeADefinir->isVisible());
        EXPECT_FALSE(d->Label3->isVisible());
        EXPECT_LT(d->Height(), 270) << "the dialog shrinks";
        EXPECT_FALSE(d->BtnEnvoyerSMS->isEnabled());
        TVyxStringList* l = d->ListeSMSType->Liste;
        QTest::mouseMove(l->Client(), CentreLigne(l, 1));
        EXPECT_EQ(l->Cursor(), vcl::crHandPoint);
        test::Repondeur<TFicheSelection> selection([&](TFicheSelection* s) { ::essai::ChoisirDansLaSelection(s, matin); });
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, CentreLigne(l, 1));
        EXPECT_EQ(SMSTypeChoisi, matin);
        EXPECT_EQ(Lignes(), (std::vector<std::pair<std::string, uint32_t>>{{"Matin", 1}}));
        test::SauverImage(d, "lancement-sms-ligne-rouge-choisie");
        Envoyer(d);
    });
    ASSERT_EQ(ecouteur.Journal().size(), 1);
    EXPECT_EQ(SMSRecus(ecouteur, 0), (std::vector<std::pair<std::string, std::string>>{{"0611111111", "Absent ce matin"}}));
    EXPECT_EQ(SuivisSMS(b1, matin), 1);
    EXPECT_EQ(LireEnregistrement<Absence>(b1)->SMSType, 0u);
}

// The service refuses, or does not answer: nothing marked sent, no follow-up, no SMS kept; the
// events keep the template they were sent with and stay ticked.
TEST_F(LancementSMS_, UnRefusNeMarqueRien) {
    int jour = 4;
    for (const QJsonObject& reponse : {QJsonObject{{"code", 1}, {"message", "Compte suspendu"}}, QJsonObject{{"mode", "fermer"}}}) {
        ++jour;
        SCOPED_TRACE(QJsonDocument(reponse).toJson().toStdString());
        essai::EcouteurSMS ecouteur({reponse});
        ASSERT_GT(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
        ASSERT_NO_FATAL_FAILURE(Regler(ecouteur));
        PublipostageDefinirTable();
        const uint32_t b1 = CocherSMS(blanc, jour, absence), c1 = CocherSMS(caron, jour, 0);
        bool valide = false;
        const std::vector<uint32_t> envoyees = Lancer(
            [&](TFicheLancementSMS* d) {
                test::Repondeur<TFicheSelection> selection([&](TFicheSelection* s) { ::essai::ChoisirDansLaSelection(s, matin); });
                TVyxStringList* l = d->ListeSMSType->Liste;
                QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, CentreLigne(l, 1));
                Envoyer(d);
            },
            &valide);
        EXPECT_TRUE(valide);
        EXPECT_EQ(ecouteur.Journal().size(), 1);
        EXPECT_TRUE(envoyees.empty());
        EXPECT_EQ(SMSRecords(), 0u);
        EXPECT_EQ(SuivisSMS(b1, kTousModeles), 0);
        EXPECT_EQ(SuivisSMS(c1, kTousModeles), 0);
        EXPECT_EQ(LireEnregistrement<Absence>(b1)->SelectionSMS, 1);
        EXPECT_EQ(LireEnregistrement<Absence>(b1)->SMSType, absence);
        EXPECT_EQ(LireEnregistrement<Absence>(c1)->SelectionSMS, 1);
        EXPECT_EQ(LireEnregistrement<Absence>(c1)->SMSType, matin) << "the template it was sent with stays";
        for (uint32_t p = 1; PublipostageAllerALaLigne(p); ++p) EXPECT_EQ(LignePublipostageCourante().SMSAEnvoyer, 1) << p;
    }
}

// 101 pupils make two requests; the service takes the first and refuses the second: the hundred rows
// whose SMS left are marked sent with their follow-ups (else the next launch would text those
// families again), the last one stays to send with no SMS kept.
TEST_F(LancementSMS_, UnLotRefuseApresUnLotAccepte) {
    essai::EcouteurSMS ecouteur({QJsonObject{{"code", 0}}, QJsonObject{{"code", 1}, {"message", "Quota atteint"}}});
    ASSERT_GT(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
    ASSERT_NO_FATAL_FAILURE(Regler(ecouteur));
    // the pupils first: the rows keep the pupils' places in the name order
    std::vector<uint32_t> eleves, faits;
    for (int i = 0; i < 101; ++i) {
        const std::string portable = "06" + std::to_string(30000000 + i);
        eleves.push_back(CreerEleve(("ELEVE" + std::to_string(1000 + i)).c_str(), Famille("FAMILLE", portable.c_str(), true)));
    }
    for (const uint32_t e : eleves) faits.push_back(CocherSMS(e, 1, absence));
    const std::vector<uint32_t> envoyees = Lancer([&](TFicheLancementSMS* d) { Envoyer(d); });
    EXPECT_EQ(ecouteur.Journal().size(), 2);
    EXPECT_EQ(SMSRecords(), 100u);
    int marques = 0;
    for (const uint32_t a : faits) {
        const int suivis = SuivisSMS(a, absence);
        const Absence r = *LireEnregistrement<Absence>(a);
        EXPECT_EQ(r.SelectionSMS, suivis ? 0 : 1) << a;
        marques += suivis;
    }
    EXPECT_EQ(marques, 100);
    EXPECT_EQ(LireEnregistrement<Absence>(faits.back())->SelectionSMS, 1) << "the pupil of the refused request";
}

// A lateness and an absence of one pupil under one template: one SMS; each event gets its
// follow-up under its own kind and loses its template and tick.
TEST_F(LancementSMS_, UnRetardEtUneAbsenceUnSeulSMS) {
    essai::EcouteurSMS ecouteur({QJsonObject{{"code", 0}}});
    ASSERT_GT(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
    ASSERT_NO_FATAL_FAILURE(Regler(ecouteur));
    const uint32_t a = CocherSMS(blanc, 1, absence);
    ASSERT_TRUE(RetardCreer(blanc, QZ::Place(2, 0), 0, 0, "", 5));
    const uint32_t r = DernierCree(UniteRetards());
    ASSERT_TRUE(RetardModifierSMSType(absence));
    ASSERT_TRUE(RetardModifierSelectionSMS(true));
    SurEleve(blanc, [&] { PublipostageAjouterEvenement(r, false, QZ::Jour(30)); });
    const std::vector<uint32_t> envoyees = Lancer([&](TFicheLancementSMS* d) {
        EXPECT_EQ(Lignes(), (std::vector<std::pair<std::string, uint32_t>>{{"Absence", 1}})) << "one pupil";
        Envoyer(d);
    });
    ASSERT_EQ(ecouteur.Journal().size(), 1);
    EXPECT_EQ(SMSRecus(ecouteur, 0), (std::vector<std::pair<std::string, std::string>>{{"0611111111", "Absence ce jour"}}));
    EXPECT_EQ(envoyees.size(), 2u);
    EXPECT_EQ(SuivisSMS(a, absence), 1);
    int suivisRetard = 0;
    for (const uint32_t s : SuivisDuFait(kSuiviRetard, r))
        if (const auto x = LireEnregistrement<Suivi>(s); x && x->ActionEnvoi == ActionDeSuiviSMS() && x->SMSType == absence) ++suivisRetard;
    EXPECT_EQ(suivisRetard, 1);
    EXPECT_EQ(LireEnregistrement<Retard>(r)->SMSType, 0u);
    EXPECT_EQ(LireEnregistrement<Retard>(r)->SelectionSMS, 0);
}

// Nothing to send: no establishment number opens nothing; a pupil nobody can reach is said so, and
// nothing is posted.
TEST_F(LancementSMS_, SansEtablissementNiDestinataireRienNePart) {
    essai::EcouteurSMS ecouteur({QJsonObject{{"code", 0}}});
    ASSERT_GT(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
    ASSERT_NO_FATAL_FAILURE(Regler(ecouteur));
    const uint32_t d1 = CocherSMS(dumas, 1, absence);
    AdministrationEcrans.NumeroEtablissement = [] { return std::string(); };
    int dialogues = 0;
    bool valide = true;
    Lancer([&](TFicheLancementSMS*) { ++dialogues; }, &valide);
    EXPECT_FALSE(valide);
    EXPECT_EQ(dialogues, 0);
    EXPECT_EQ(vus, std::vector<std::string>{TraduireCle("EcnAffGrilleAbsRetEleveNoEtablissementManquant")});
    AdministrationEcrans.NumeroEtablissement = [] { return std::string("0751234A"); };
    vus.clear();
    const std::vector<uint32_t> envoyees = Lancer([&](TFicheLancementSMS* d) { Envoyer(d); });
    EXPECT_TRUE(envoyees.empty());
    EXPECT_EQ(vus, std::vector<std::string>{TraduireCle("EcnAffGrilleAbsRetEleveSMSNonEnvoyes")});
    EXPECT_EQ(ecouteur.Journal().size(), 0);
    EXPECT_EQ(LireEnregistrement<Absence>(d1)->SelectionSMS, 1);
}

} // namespace lancementsmsessai
} // namespace
} // namespace tvl
