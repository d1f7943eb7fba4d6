// The SMS of the punishment and sanction lists, in the real program on the demonstration base, for a
// discipline officer logged in through the real login with the discipline and SMS rights, the
// service's settings pointing at a local HTTPS listener. Punishments clicked in the list, "Envoyer
// des SMS" in the edit menu, the template of the red row chosen by a double click: one SMS per
// pupil and template whatever the number of his punishments, the records marked, a communication
// per guardian in the pupil files, the SMS log filled; records without template and none chosen are
// skipped; a template chosen is written also for a pupil nobody can reach; a refusal of the service
// leaves no communication, no SMS record and no mark. The base saved and opened again keeps it.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTest>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Boucle.h"
#include "EnvoisDemoEssai.h"
#include "MenusEssai.h"
#include "PunitionsEssai.h"
#include "SanctionsEssai.h"
#include "SectionEnvoisEssai.h"
#include "admin/parameters/Parametres.h"
#include "communication/EcouteurSMS.h"
#include "communication/InterrompreEssai.h"
#include "communication/discipline/SectionEnvoisSaisie.h"
#include "communication/mailmerge/ApercuSMS.h"
#include "communication/sms/EditionEnvoiSMS.h"
#include "communication/sms/FicheSMSType.h"
#include "communication/sms/FicheLancementSMSPunition.h"
#include "communication/sms/ParametresSms.h"
#include "controls/Ecran.h"
#include "controls/Ressources.h"
#include "controls/VclListeTriee.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FicheSelection.h"
#include "objectdb/Traduction.h"
#include "platform/windows/SettingsStore.h"
#include "print/dialogs/PatienterImpression.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/AffSaisiePunition.h"
#include "schoollife/discipline/AffSaisieSanction.h"
#include "schoollife/discipline/CreationSanction.h"
#include "schoollife/discipline/CreationPunition.h"
#include "schoollife/discipline/FicheListeSanctions.h"
#include "schoollife/discipline/FicheSaisiePunition.h"
#include "schoollife/discipline/FicheSaisieSanction.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "tables/communication/TvlSMS.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"
#include "tables/viescolaire/TvlSMSType.h"

namespace tvl::essai_demo {
namespace {

// The office user OuvrirAvecDroits logs in.
constexpr ::essai::CompteEssai kBureau{"BUR", "BUREAU"};

// What a run of the window showed and did, for the test to check after it closed.
struct Lancement {
    std::vector<LigneSMSType> Lignes;      // as the window opened
    std::vector<LigneSMSType> LignesApres;  // as it closed
    int Ouvertures = 0;
};

class SMSPunitionsDemo : public SanctionsSurDemo {
public:
    std::optional<::essai::EcouteurSMS> ecouteur;
    ::essai::OublierReglagesSMS oublier_;

    // The station's SMS settings aimed at the listener answering those codes in turn, the officer
    // logged in, the base's service on and an establishment number.
    void Ouvrir(const std::vector<int>& codes, const std::vector<Droit>& autres = {}) {
        QJsonArray reponses;
        for (const int c : codes) reponses.append(QJsonObject{{"code", c}});
        ASSERT_NO_FATAL_FAILURE(OuvrirAvecScript(reponses, autres));
    }
    // The same with the listener's script as it is written.
    void OuvrirAvecScript(const QJsonArray& reponses, const std::vector<Droit>& autres = {}) {
        ecouteur.emplace(reponses);
        ASSERT_GT(ecouteur->port, 0) << ecouteur->Erreurs().toStdString();
        ASSERT_TRUE(EcrireParametresSms(ecouteur->Parametres()));
        std::vector<Droit> droits{Droit::SBAutoriserAccesPunition, Droit::SBPermettreSaisiePunition, Droit::SBAutoriserSMSPunition,
                                  Droit::SBAutoriserAccesSanction, Droit::SBPermettreSaisieSanction, Droit::SBAutoriserSMSSanction};
        droits.insert(droits.end(), autres.begin(), autres.end());
        ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits(droits, 1400, 850));
        PreparerSanctions();
        ASSERT_TRUE(parametres::ModifierActiviteSMS(true));
        if (NumeroEtablissement().empty()) {
            ASSERT_TRUE(parametres::ModifierNumeroEtablissement("0750000A"));
        }
    }

    // A detention asked today in a new pupil file of its own, with that SMS template.
    uint32_t RetenueDansDossier(uint32_t eleve, uint32_t smsType) {
        const uint32_t p = Creer(eleve, kGenrePunitionRetenue, ObjetComportement(1));
        EXPECT_TRUE(SurEnregistrement(UnitePunitions(), p, [] { return DossierCreerPourPunition(); }));
        if (smsType) {
            EXPECT_TRUE(SurEnregistrement(UnitePunitions(), p, [&] { return PunitionModifierSMSType(smsType); }));
        }
        return p;
    }
    // The communications attached to the files holding the record.
    static std::set<uint32_t> CommunicationsDesDossiers(uint8_t genre, uint32_t numero) {
        std::set<uint32_t> c;
        std::vector<uint32_t> dossiers;
        ElementsDossierParcourirDe(
            genre, numero,
            [](void* p) {
                static_cast<std::vector<uint32_t>*>(p)->push_back(ElementDossierCourant().Dossier);
                return false;
            },
            &dossiers);
        for (const uint32_t d : dossiers)
            for (const uint32_t e : ElementsDuDossier(d))
                if (const auto el = LireEnregistrement<ElementDossier>(e); el && el->Genre == kElementCommunication) c.insert(el->Enregistrement);
        return c;
    }
    // The SMS log's numbers, and how many records name that template.
    static std::vector<std::string> TelephonesJournal() {
        std::vector<std::string> v;
        ParcourirNumeros(UniteSMSEnvoyes().Table(), [&] {
            v.push_back(SMSEnvoyeCourant().Telephone.Texte());
            return false;
        });
        return v;
    }

    // "Envoyer des SMS" clicked in the edit menu, the window answered by `repondre`.
    bool EnvoyerDesSMS(Lancement& l, const std::function<void(TFicheLancementSMSPunition*)>& repondre) {
        test::Repondeur<TFicheLancementSMSPunition> fenetre([&](TFicheLancementSMSPunition* f) {
            ++l.Ouvertures;
            l.Lignes = f->Lignes;
            repondre(f);
            l.LignesApres = f->Lignes;
        });
        return ::essai_demo::CliquerCommandeMenu("MenuEdition", "BtnSMS");
    }
    // The red row double-clicked, the template chosen in the selection, then the window's picture.
    static void ChoisirPourLaLigneRouge(TFicheLancementSMSPunition* f, uint32_t modele, const std::string& image) {
        int choix = 0;
        {
            test::Repondeur<TFicheSelection> selection([&](TFicheSelection* d) {
                ++choix;
                ChoisirDansLaSelection(d, modele);
            });
            auto* liste = f->ListeSMSType->Liste;
            int rouge = -1;
            for (int row = liste->FixedRows(); row < liste->RowCount(); ++row)
                if (const LigneSMSType* li = f->LigneDe(row); li && li->SMSType == 0) rouge = row;
            ASSERT_GE(rouge, 0) << "a row to choose";
            const vcl::TRect r = liste->CalculerRectangleCellule(1, rouge);
            {
                // the pointer over the row (the offscreen platform gives a move to the window it
                // thinks is under the pointer, not always the modal one)
                QWidget* v = liste->Controle();
                QMouseEvent survol(QEvent::MouseMove, Milieu(r), v->mapToGlobal(QPointF(Milieu(r))), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(v, &survol);
            }
            EXPECT_EQ(liste->Cursor(), vcl::TCursor(crDoubleClic)) << "the double-click cursor over the row to choose";
            QTest::mouseDClick(liste->Controle(), Qt::LeftButton, {}, Milieu(r));
            essai_coquille::TournerJusquAOisivete();
        }
        EXPECT_EQ(choix, 1);
        EXPECT_EQ(f->SMSTypeChoisi, modele);
        test::SauverImage(f, image);
    }
    static void Envoyer(TFicheLancementSMSPunition* f) {
        ASSERT_TRUE(f->BtnEnvoyerSMS->isEnabled());
        QTest::mouseClick(f->BtnEnvoyerSMS, Qt::LeftButton, {}, f->BtnEnvoyerSMS->rect().center());
    }
    static std::optional<Punition> Lire(uint32_t p) { return LireEnregistrement<Punition>(p); }
    // A template "Sanction", and a blame with it for the first pupil of 6A, whose guardian 1 accepts
    // SMS on that number.
    static void BlameAvecSMS(const char* numero, uint32_t& modele, uint32_t& s) {
        ASSERT_TRUE(CreerSMSType("Sanction", 1, 0, "Votre enfant est sanctionne"));
        modele = NumeroCourant(UniteSMSTypes());
        const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
        ASSERT_GE(eleves.size(), 1u);
        ASSERT_NO_FATAL_FAILURE(AccepterSMSResponsables(eleves[0], numero));
        s = CreerSanction(eleves[0], kSanctionBlame, ObjetComportement(1));
        ASSERT_TRUE(SurEnregistrement(UniteSanctions(), s, [&] { return SanctionModifierSMSType(modele); }));
    }
    // The sanction list opened from the sanctions' tab and that sanction's row clicked.
    void ChoisirSanctionDansLaListe(uint32_t s) {
        ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranSaisieSanctions));
        ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranListeSanctions));
        ASSERT_TRUE(ListeSanctionsAffichee());
        auto* liste = FicheAffListeSanction()->ListeSanctions->Liste;
        ASSERT_GT(PositionLigneSanction(s), 0u);
        const int rangee = int(PositionLigneSanction(s)) + liste->FixedRows() - 1;
        const int colonne = liste->LirePositionAfficheeColonne(liste->LireNumeroColonne("ColNomEleve")) - 1;
        QTest::mouseClick(liste->Controle(), Qt::LeftButton, {}, Milieu(liste->CalculerRectangleCellule(colonne, rangee)));
        essai_coquille::TournerJusquAOisivete();
    }
};

int NombreDe(const std::vector<LigneSMSType>& lignes, uint32_t smsType) {
    for (const LigneSMSType& l : lignes)
        if (l.SMSType == smsType) return l.Nombre;
    return 0;
}

TEST_F(SMSPunitionsDemo, PunitionsChoisiesALaSourisRefusPuisEnvoiParLeResponsableDeDiscipline) {
    // the second request refused by the service (code 2), the others taken
    ASSERT_NO_FATAL_FAILURE(Ouvrir({0, 2, 0}));
    ASSERT_TRUE(CreerSMSType("Retenue", 1, 0, "Votre enfant a une retenue"));
    const uint32_t modele = NumeroCourant(UniteSMSTypes());
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 3u);
    ASSERT_NO_FATAL_FAILURE(AccepterSMSResponsables(eleves[0], "0611111111"));
    ASSERT_NO_FATAL_FAILURE(AccepterSMSResponsables(eleves[1], "0622222222"));
    ASSERT_NO_FATAL_FAILURE(AccepterSMSResponsables(eleves[2], nullptr));
    const uint32_t a1 = RetenueDansDossier(eleves[0], modele), a2 = RetenueDansDossier(eleves[0], modele),
                   a3 = RetenueDansDossier(eleves[0], modele);
    const uint32_t b = RetenueDansDossier(eleves[1], 0), c = RetenueDansDossier(eleves[2], 0);
    const uint32_t communicationsAvant = CommunicationsNombre(), smsAvant = SMSEnvoyesNombre();

    // without the list shown the command does not answer
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueSaisiePunitions));
    Lancement refuse;
    EXPECT_FALSE(EnvoyerDesSMS(refuse, [](TFicheLancementSMSPunition* f) { f->SetModalResult(vcl::mrCancel); }));
    EXPECT_EQ(refuse.Ouvertures, 0);

    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    ASSERT_TRUE(ListePunitionsAffichee());
    const std::set<uint32_t> listees = Listees();
    for (const uint32_t p : {a1, a2, a3, b, c}) ASSERT_EQ(listees.count(p), 1u) << p;

    // 1. three detentions of one pupil and one without template, none chosen
    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListe({a1, a2, a3, b}));
    Lancement premier;
    messages.clear();
    ASSERT_TRUE(EnvoyerDesSMS(premier, [](TFicheLancementSMSPunition* f) {
        test::SauverImage(f, "sms-punitions-lancement-sans-choix-responsable-discipline-sms");
        Envoyer(f);
    }));
    ASSERT_EQ(premier.Ouvertures, 1);
    EXPECT_EQ(premier.Lignes.size(), 2u);
    EXPECT_EQ(NombreDe(premier.Lignes, modele), 3) << "the template's row counts the records";
    EXPECT_EQ(NombreDe(premier.Lignes, 0), 1);
    ASSERT_EQ(ecouteur->Journal().size(), 1) << ecouteur->Erreurs().toStdString();
    const QByteArray requete = ecouteur->Requete(0);
    EXPECT_EQ(requete.count("0611111111"), 1) << "one SMS for the three: " << requete.toStdString();
    EXPECT_FALSE(requete.contains("0622222222")) << "the record without template is skipped";
    EXPECT_TRUE(requete.contains("Votre enfant a une retenue"));
    for (const uint32_t p : {a1, a2, a3}) {
        EXPECT_EQ(Lire(p)->SMSEnvoye, 1) << p;
        EXPECT_EQ(CommunicationsDesDossiers(kElementPunition, p).size(), 1u) << "one guardian reached, told in the file of " << p;
    }
    EXPECT_EQ(Lire(b)->SMSEnvoye, 0);
    EXPECT_EQ(Lire(b)->SMSType, 0u) << "skipped, it keeps no template";
    EXPECT_EQ(CommunicationsNombre(), communicationsAvant + 1) << "one communication for the guardian, in the three files";
    EXPECT_EQ(CommunicationsDesDossiers(kElementPunition, a1), CommunicationsDesDossiers(kElementPunition, a3));
    EXPECT_EQ(SMSEnvoyesNombre(), smsAvant + 1);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "1 " + TraduireCle("EcnEditionEtEnvoiSMSCorrectementEnvoye"));

    // 2. the two without template, a template chosen for the red row: the service refuses
    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListe({b, c}));
    Lancement deuxieme;
    messages.clear();
    ASSERT_TRUE(EnvoyerDesSMS(deuxieme, [&](TFicheLancementSMSPunition* f) {
        ChoisirPourLaLigneRouge(f, modele, "sms-punitions-lancement-modele-choisi-responsable-discipline-sms");
        Envoyer(f);
    }));
    ASSERT_EQ(deuxieme.Ouvertures, 1);
    ASSERT_EQ(deuxieme.Lignes.size(), 1u);
    EXPECT_EQ(deuxieme.Lignes[0].Libelle, TraduireCle("EcnLancementPublipostageAChoisir"));
    EXPECT_EQ(deuxieme.Lignes[0].Nombre, 2);
    EXPECT_EQ(deuxieme.LignesApres[0].Libelle, "Retenue") << "the row takes the chosen template's label";
    EXPECT_EQ(deuxieme.LignesApres[0].SMSType, 0u) << "and stays the row to choose";
    ASSERT_EQ(ecouteur->Journal().size(), 2);
    EXPECT_TRUE(ecouteur->Requete(1).contains("0622222222"));
    for (const uint32_t p : {b, c}) {
        EXPECT_EQ(Lire(p)->SMSType, modele) << "the template chosen is written, reached or not: " << p;
        EXPECT_EQ(Lire(p)->SMSEnvoye, 0) << "refused: nothing marked";
        EXPECT_TRUE(CommunicationsDesDossiers(kElementPunition, p).empty()) << "refused: nothing left in the file";
    }
    EXPECT_EQ(CommunicationsNombre(), communicationsAvant + 1);
    EXPECT_EQ(SMSEnvoyesNombre(), smsAvant + 1) << "refused: no SMS record";
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), TraduireCle("EcnLancementSMSPunitionSMSManquant")) << "the pupil nobody can reach";

    // 3. the same two again, now with their template: sent
    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListe({b, c}));
    Lancement troisieme;
    messages.clear();
    ASSERT_TRUE(EnvoyerDesSMS(troisieme, [](TFicheLancementSMSPunition* f) { Envoyer(f); }));
    EXPECT_EQ(NombreDe(troisieme.Lignes, modele), 2);
    EXPECT_EQ(NombreDe(troisieme.Lignes, 0), 0);
    ASSERT_EQ(ecouteur->Journal().size(), 3);
    EXPECT_EQ(Lire(b)->SMSEnvoye, 1);
    EXPECT_EQ(Lire(c)->SMSEnvoye, 0) << "nobody reached, not marked";
    EXPECT_EQ(CommunicationsDesDossiers(kElementPunition, b).size(), 1u);
    EXPECT_TRUE(CommunicationsDesDossiers(kElementPunition, c).empty());
    EXPECT_EQ(SMSEnvoyesNombre(), smsAvant + 2);
    EXPECT_EQ(CommunicationsNombre(), communicationsAvant + 2);
    EXPECT_NE(std::find(messages.begin(), messages.end(), TraduireCle("EcnLancementSMSPunitionSMSManquant")), messages.end());
    test::SauverImage(f, "sms-punitions-liste-apres-envoi-responsable-discipline-sms");

    // the base saved and opened again
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(kBureau));
    for (const uint32_t p : {a1, a2, a3, b}) {
        EXPECT_EQ(Lire(p)->SMSEnvoye, 1) << p;
        EXPECT_EQ(CommunicationsDesDossiers(kElementPunition, p).size(), 1u) << p;
    }
    EXPECT_EQ(Lire(c)->SMSEnvoye, 0);
    EXPECT_EQ(Lire(c)->SMSType, modele);
    const std::vector<std::string> telephones = TelephonesJournal();
    EXPECT_EQ(std::count(telephones.begin(), telephones.end(), "0611111111"), 1);
    EXPECT_EQ(std::count(telephones.begin(), telephones.end(), "0622222222"), 1);
    const auto communication = LireEnregistrement<Communication>(*CommunicationsDesDossiers(kElementPunition, a1).begin());
    ASSERT_TRUE(communication);
    EXPECT_EQ(communication->SMSType, modele);
    EXPECT_EQ(communication->Eleve, eleves[0]);
}

// The sanction list: a sanction clicked, sent, marked and told in its file; the base opened again.
TEST_F(SMSPunitionsDemo, SanctionDeLaListeEnvoyeeParLeResponsableDeDiscipline) {
    ASSERT_NO_FATAL_FAILURE(Ouvrir({0}));
    uint32_t modele = 0, s = 0;
    ASSERT_NO_FATAL_FAILURE(BlameAvecSMS("0633333333", modele, s));
    ASSERT_NO_FATAL_FAILURE(ChoisirSanctionDansLaListe(s));

    // the base's service off: the command does not answer; no establishment number: refused
    Lancement refuse;
    const auto fermer = [](TFicheLancementSMSPunition* f) { f->SetModalResult(vcl::mrCancel); };
    ASSERT_TRUE(parametres::ModifierActiviteSMS(false));
    EXPECT_FALSE(EnvoyerDesSMS(refuse, fermer));
    ASSERT_TRUE(parametres::ModifierActiviteSMS(true));
    const std::string numero = NumeroEtablissement();
    ASSERT_TRUE(parametres::ModifierNumeroEtablissement(""));
    messages.clear();
    EXPECT_TRUE(EnvoyerDesSMS(refuse, fermer));
    EXPECT_EQ(refuse.Ouvertures, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), TraduireCle("EcnAffGrilleAbsRetEleveNoEtablissementManquant"));
    ASSERT_TRUE(parametres::ModifierNumeroEtablissement(numero));
    EXPECT_EQ(ecouteur->Journal().size(), 0);

    Lancement l;
    messages.clear();
    ASSERT_TRUE(EnvoyerDesSMS(l, [](TFicheLancementSMSPunition* f) {
        test::SauverImage(f, "sms-sanctions-lancement-responsable-discipline-sms");
        Envoyer(f);
    }));
    ASSERT_EQ(l.Ouvertures, 1);
    EXPECT_EQ(NombreDe(l.Lignes, modele), 1);
    ASSERT_EQ(ecouteur->Journal().size(), 1) << ecouteur->Erreurs().toStdString();
    EXPECT_TRUE(ecouteur->Requete(0).contains("0633333333"));
    EXPECT_EQ(LireEnregistrement<Sanction>(s)->SMSEnvoye, 1);
    EXPECT_EQ(CommunicationsDesDossiers(kElementSanction, s).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(kBureau));
    EXPECT_EQ(LireEnregistrement<Sanction>(s)->SMSEnvoye, 1);
    EXPECT_EQ(CommunicationsDesDossiers(kElementSanction, s).size(), 1u);
}

// The entry window docked beside the sanction list, one sanction chosen: the section's SMS button
// refuses while the base has no establishment number, then opens the list's SMS window (one row,
// one sanction) rather than a preview; the SMS leaves, the sanction is marked and the section says so.
TEST_F(SMSPunitionsDemo, SanctionDeLaListeLeBoutonDeLaSectionOuvreLaFenetreDesSMS) {
    ASSERT_NO_FATAL_FAILURE(Ouvrir({0}, {Droit::SBAutoriserSMS}));
    uint32_t modele = 0, s = 0;
    ASSERT_NO_FATAL_FAILURE(BlameAvecSMS("0622222222", modele, s));
    ASSERT_NO_FATAL_FAILURE(ChoisirSanctionDansLaListe(s));
    TFicheAffListeSanction* v = FicheAffListeSanction();
    if (!v->BtnAfficherInterfaceSaisie->Down()) {
        ASSERT_NO_FATAL_FAILURE(Cliquer(v->BtnAfficherInterfaceSaisie));
    }
    TFicheSaisieSanction* fiche = FicheSaisieSanction();
    ASSERT_NE(fiche, nullptr);
    TSectionEnvoisSaisie* section = SectionDe(fiche);
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(fiche->PanelPublipostage->isVisible());
    ASSERT_TRUE(fiche->DepuisListe());
    ASSERT_EQ(section->SMSTypeCommun, modele);
    ASSERT_TRUE(section->SpeedButtonSMS->isEnabled());

    Lancement l;
    int apercus = 0;
    test::Repondeur<TFicheApercuSMS> apercu([&](TFicheApercuSMS* a) {
        ++apercus;
        QTest::mouseClick(a->BtnAnnuler, Qt::LeftButton);
    });
    test::Repondeur<TFicheLancementSMSPunition> fenetre([&](TFicheLancementSMSPunition* f) {
        ++l.Ouvertures;
        l.Lignes = f->Lignes;
        test::SauverImage(f, "saisie-sanction-liste-fenetre-sms-responsable-discipline-sms");
        Envoyer(f);
    });
    // no establishment number: said, nothing opens nor leaves
    const std::string numero = NumeroEtablissement();
    ASSERT_TRUE(parametres::ModifierNumeroEtablissement(""));
    messages.clear();
    CliquerDansLaSection(section->SpeedButtonSMS);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnAffGrilleAbsRetEleveNoEtablissementManquant")});
    EXPECT_EQ(l.Ouvertures, 0);
    EXPECT_EQ(ecouteur->Journal().size(), 0);
    ASSERT_TRUE(parametres::ModifierNumeroEtablissement(numero));

    messages.clear();
    section = SectionDe(fiche);
    ASSERT_NE(section, nullptr);
    CliquerDansLaSection(section->SpeedButtonSMS);
    EXPECT_EQ(apercus, 0) << "from the list, its SMS window, not a preview";
    ASSERT_EQ(l.Ouvertures, 1) << essai_coquille::MessagesVus(messages);
    ASSERT_EQ(l.Lignes.size(), 1u);
    EXPECT_EQ(l.Lignes[0].SMSType, modele);
    EXPECT_EQ(l.Lignes[0].Nombre, 1);
    ASSERT_EQ(ecouteur->Journal().size(), 1) << ecouteur->Erreurs().toStdString();
    EXPECT_TRUE(ecouteur->Requete(0).contains("0622222222"));
    EXPECT_EQ(LireEnregistrement<Sanction>(s)->SMSEnvoye, 1);
    section = SectionDe(FicheSaisieSanction());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->LabelSMSEnvoye->text(), TexteSaisieDiscipline("EcnSaisiePunitionSMSEnvoyeLe"));
    EXPECT_FALSE(section->VyxPanelSMSType->isEnabled());
    test::SauverImage(FicheSaisieSanction()->PanelFondSaisie, "saisie-sanction-liste-sms-envoye-responsable-discipline-sms");
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(kBureau));
    EXPECT_EQ(LireEnregistrement<Sanction>(s)->SMSEnvoye, 1);
}

// A detention of a pupil none of whose guardians accepts SMS: the SMS box says there is nobody to
// reach and neither it nor the SMS button answers. Once a guardian accepts them, the button is
// offered, but a user without the SMS functions is told so and nothing leaves.
TEST_F(SMSPunitionsDemo, RetenueSaisieSansDestinataireNiFonctionsSMSRienNePart) {
    ASSERT_NO_FATAL_FAILURE(Ouvrir({0}));
    ASSERT_TRUE(CreerSMSType("Retenue", 1, 0, "Votre enfant a une retenue"));
    const uint32_t modele = NumeroCourant(UniteSMSTypes());
    ASSERT_TRUE(CliquerOnglet(kOngletSanctions));
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueSaisiePunitions));
    TFicheAffSaisiePunition* v = FicheAffSaisiePunition();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(ChoisirEleves("6A", 1).size(), 1u);
    const uint32_t eleve = ElevesCourants().front();
    ASSERT_NO_FATAL_FAILURE(AccepterSMSResponsables(eleve, nullptr));
    ASSERT_TRUE(CreerPunitionParLaLigneDeCreation(kGenrePunitionRetenue));
    ASSERT_EQ(v->PunitionsDesLignesSelectionnees().size(), 1u);
    const uint32_t p = v->PunitionsDesLignesSelectionnees().front();
    ASSERT_TRUE(SurEnregistrement(UnitePunitions(), p, [&] { return PunitionModifierSMSType(modele); }));
    TSectionEnvoisSaisie* section = SectionDe(FicheSaisiePunition());
    ASSERT_NE(section, nullptr);
    section->Actualiser();
    EXPECT_EQ(section->VyxPanelSMSType->text(), TexteSaisieDiscipline("EcnSaisiePunitionAucunDestinataire"));
    EXPECT_FALSE(section->VyxPanelSMSType->isEnabled());
    EXPECT_FALSE(section->SpeedButtonSMS->isEnabled());
    EXPECT_TRUE(section->LabelSMSType->isEnabled()) << "the user may send the punishments' SMS";
    test::SauverImage(FicheSaisiePunition()->PanelFondSaisie, "saisie-punition-sms-sans-destinataire-responsable-discipline-sms");

    ASSERT_NO_FATAL_FAILURE(AccepterSMSResponsables(eleve, "0677777777"));
    section->Actualiser();
    EXPECT_EQ(section->VyxPanelSMSType->text().toStdString(), "Retenue");
    ASSERT_TRUE(section->SpeedButtonSMS->isEnabled());
    int apercus = 0, editeurs = 0;
    test::Repondeur<TFicheApercuSMS> apercu([&](TFicheApercuSMS* a) {
        ++apercus;
        QTest::mouseClick(a->BtnAnnuler, Qt::LeftButton);
    });
    test::Repondeur<TFicheEditionEtEnvoiSMS> editeur([&](TFicheEditionEtEnvoiSMS* d) {
        ++editeurs;
        QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton);
    });
    messages.clear();
    CliquerDansLaSection(section->SpeedButtonSMS);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlSMSPasDAutorisationUtilisateur")});
    EXPECT_EQ(apercus + editeurs, 0);
    EXPECT_EQ(ecouteur->Journal().size(), 0);
    EXPECT_EQ(Lire(p)->SMSEnvoye, 0);
}

// A template left without text: the sending carries none of its SMS and asks the service nothing;
// its punishment is not marked and its pupil file is told nothing.
TEST_F(SMSPunitionsDemo, ModeleSansTexteRienNEstMarque) {
    ASSERT_NO_FATAL_FAILURE(Ouvrir({0}));
    ASSERT_TRUE(CreerSMSType("Vide", 1, 0, ""));
    const uint32_t modele = NumeroCourant(UniteSMSTypes());
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(AccepterSMSResponsables(eleves[0], "0611111111"));
    const uint32_t p = RetenueDansDossier(eleves[0], modele);
    const uint32_t communicationsAvant = CommunicationsNombre();
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListe({p}));
    Lancement l;
    ASSERT_TRUE(EnvoyerDesSMS(l, [](TFicheLancementSMSPunition* f) { Envoyer(f); }));
    ASSERT_EQ(l.Ouvertures, 1);
    EXPECT_EQ(ecouteur->Journal().size(), 0) << "nothing to carry, nothing asked";
    EXPECT_EQ(Lire(p)->SMSEnvoye, 0) << "no SMS left: not marked";
    EXPECT_TRUE(CommunicationsDesDossiers(kElementPunition, p).empty());
    EXPECT_EQ(CommunicationsNombre(), communicationsAvant);
}

// The sending's wait window: its "Interrompre", clicked while the service is slow to answer, cuts
// the request; nothing is marked, no communication stays, no SMS is recorded as sent.
TEST_F(SMSPunitionsDemo, InterrompreCoupeLEnvoi) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecScript(QJsonArray{QJsonObject{{"mode", "attendre"}, {"secondes", 20}, {"code", 0}}}));
    ASSERT_TRUE(CreerSMSType("Retenue", 1, 0, "Votre enfant a une retenue"));
    const uint32_t modele = NumeroCourant(UniteSMSTypes());
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(AccepterSMSResponsables(eleves[0], "0611111111"));
    const uint32_t p = RetenueDansDossier(eleves[0], modele);
    const uint32_t communicationsAvant = CommunicationsNombre(), smsAvant = SMSEnvoyesNombre();
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListe({p}));
    // the question of the interruption answered yes
    std::vector<std::string> questions;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        if (boutons & mbOK) {
            messages.push_back(texte);
            return int(vcl::mrOk);
        }
        questions.push_back(texte);
        return int(vcl::mrYes);
    };
    ::essai::InterrompreALaRequete guetteur(*ecouteur, "sms-punitions-attente-interrompre-responsable-discipline-sms");
    QElapsedTimer chrono;
    chrono.start();
    Lancement l;
    ASSERT_TRUE(EnvoyerDesSMS(l, [](TFicheLancementSMSPunition* f) { Envoyer(f); }));
    guetteur.Arreter();
    EXPECT_TRUE(guetteur.Clique());
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_LT(chrono.elapsed(), 10000) << "the connection was cut, not waited out";
    EXPECT_EQ(Lire(p)->SMSEnvoye, 0);
    EXPECT_TRUE(CommunicationsDesDossiers(kElementPunition, p).empty());
    EXPECT_EQ(CommunicationsNombre(), communicationsAvant);
    EXPECT_EQ(SMSEnvoyesNombre(), smsAvant) << "nothing recorded as sent";
}

// The entry window of the punishments of a pupil: a detention entered on the creation row, its SMS
// template chosen in the window's letters section, the SMS shown in its preview and sent to the
// listener from there: refused by the service first (nothing marked, logged or told in the pupil
// file), then taken: the detention marked, told in its file, its template no longer offered; the
// base saved and opened again keeps it.
TEST_F(SMSPunitionsDemo, RetenueSaisieSonSMSChoisiEtEnvoyeDepuisLaFenetreDeSaisie) {
    ASSERT_NO_FATAL_FAILURE(Ouvrir({2, 0}, {Droit::SBAutoriserSMS, Droit::SBAutoriserPublipostagePunition}));
    ASSERT_TRUE(CreerSMSType("Retenue", 1, 0, "Votre enfant a une retenue"));
    const uint32_t modele = NumeroCourant(UniteSMSTypes());
    ASSERT_TRUE(CliquerOnglet(kOngletSanctions));
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueSaisiePunitions));
    TFicheAffSaisiePunition* v = FicheAffSaisiePunition();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(ChoisirEleves("6A", 1).size(), 1u);
    const uint32_t eleve = ElevesCourants().front();
    ASSERT_NO_FATAL_FAILURE(AccepterSMSResponsables(eleve, "0644444444"));

    // the detention entered on the creation row
    ASSERT_TRUE(CreerPunitionParLaLigneDeCreation(kGenrePunitionRetenue));
    const uint32_t nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
    const std::vector<uint32_t> choisies = v->PunitionsDesLignesSelectionnees();
    ASSERT_EQ(choisies.size(), 1u);
    const uint32_t p = choisies.front();
    ASSERT_EQ(Lire(p)->Nature, nature);
    ASSERT_EQ(Lire(p)->SMSEnvoye, 0);
    ASSERT_TRUE(SurEnregistrement(UnitePunitions(), p, [] { return DossierCreerPourPunition(); }));

    TFicheSaisiePunition* fiche = FicheSaisiePunition();
    ASSERT_NE(fiche, nullptr);
    auto* section = fiche->PanelPublipostage->findChild<TSectionEnvoisSaisie*>();
    ASSERT_NE(section, nullptr) << "communication's section installed";
    ASSERT_TRUE(fiche->PanelPublipostage->isVisible());
    EXPECT_TRUE(section->VyxPanelSMSType->isEnabled());
    EXPECT_TRUE(section->VyxPanelCourrierType->isEnabled());
    EXPECT_TRUE(section->SpeedButtonPublipostage->isEnabled()) << "the user may send the punishments' letters";
    EXPECT_TRUE(section->LabelSMSEnvoye->text().isEmpty());

    // the SMS template chosen by a double click on its box
    EXPECT_EQ(ChoisirModeleDansLaSection(section->VyxPanelSMSType, modele), 1);
    EXPECT_EQ(Lire(p)->SMSType, modele);
    EXPECT_EQ(section->VyxPanelSMSType->text().toStdString(), "Retenue");
    ASSERT_TRUE(LignePunitionDe(p).has_value());
    EXPECT_EQ(LignePunitionDe(p)->LibelleSMSType.Texte(), "Retenue") << "the list's row shows the template chosen";
    test::SauverImage(fiche->PanelFondSaisie, "saisie-punition-modele-sms-choisi-responsable-discipline-sms");

    // sent from the section, through the template's preview for the pupil
    messages.clear();
    const uint32_t smsAvant = SMSEnvoyesNombre();
    ASSERT_TRUE(section->SpeedButtonSMS->isEnabled());
    int apercus = 0;
    test::Repondeur<TFicheApercuSMS> apercu([&](TFicheApercuSMS* a) {
        ++apercus;
        EXPECT_EQ(a->MemoMessage->toPlainText().toStdString(), "Votre enfant a une retenue");
        CliquerDansLaSection(a->BtnEnvoyerSMS);
    });
    CliquerDansLaSection(section->SpeedButtonSMS);
    EXPECT_EQ(apercus, 1);
    ASSERT_EQ(ecouteur->Journal().size(), 1) << ecouteur->Erreurs().toStdString();
    EXPECT_EQ(Lire(p)->SMSEnvoye, 0) << "refused: to send again";
    EXPECT_EQ(SMSEnvoyesNombre(), smsAvant);
    EXPECT_TRUE(CommunicationsDesDossiers(kElementPunition, p).empty());
    ASSERT_TRUE(section->SpeedButtonSMS->isEnabled());
    EXPECT_TRUE(section->VyxPanelSMSType->isEnabled());

    CliquerDansLaSection(section->SpeedButtonSMS);
    EXPECT_EQ(apercus, 2);
    ASSERT_EQ(ecouteur->Journal().size(), 2) << ecouteur->Erreurs().toStdString();
    EXPECT_TRUE(ecouteur->Requete(1).contains("0644444444"));
    EXPECT_TRUE(ecouteur->Requete(1).contains("Votre enfant a une retenue"));
    EXPECT_EQ(Lire(p)->SMSEnvoye, 1);
    EXPECT_EQ(SMSEnvoyesNombre(), smsAvant + 1) << "the SMS logged";
    EXPECT_EQ(CommunicationsDesDossiers(kElementPunition, p).size(), 1u) << "one guardian reached, told in the file";
    EXPECT_EQ(section->LabelSMSEnvoye->text(), TexteSaisieDiscipline("EcnSaisiePunitionSMSEnvoyeLe"));
    EXPECT_FALSE(section->ImageSMSEnvoye->isHidden());
    EXPECT_FALSE(section->VyxPanelSMSType->isEnabled()) << "its template no longer changes";
    EXPECT_EQ(LignePunitionDe(p)->SMSEnvoye, 1) << "the list's row redrawn";
    test::SauverImage(fiche->PanelFondSaisie, "saisie-punition-sms-envoye-responsable-discipline-sms");

    // the template cannot be changed any more, not even by a double click reaching the box
    section->VyxPanelSMSType->setEnabled(true);
    EXPECT_EQ(ChoisirModeleDansLaSection(section->VyxPanelSMSType, modele), 0) << "a sent SMS keeps its template";
    section->Actualiser();

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(kBureau));
    EXPECT_EQ(Lire(p)->SMSEnvoye, 1);
    EXPECT_EQ(Lire(p)->SMSType, modele);
    EXPECT_EQ(SMSEnvoyesNombre(), smsAvant + 1);
}

// The edit menu's SMS command on the punishments of a pupil whose detention has no SMS template:
// the section's SMS, through the SMS editor for that pupil, without choice of recipients; a
// template clicked there and its text lengthened: the text typed is what the listener gets. The
// detention marked, no communication made by the editor's text; the base opened again keeps it.
TEST_F(SMSPunitionsDemo, TexteEcritDansLEditeurEnvoyeParLaCommandeDuMenu) {
    ASSERT_NO_FATAL_FAILURE(Ouvrir({0}, {Droit::SBAutoriserSMS}));
    ASSERT_TRUE(CreerSMSType("Convocation", 1, 0, "Votre enfant est convoque"));
    const uint32_t modele = NumeroCourant(UniteSMSTypes());
    ASSERT_TRUE(CliquerOnglet(kOngletSanctions));
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueSaisiePunitions));
    TFicheAffSaisiePunition* v = FicheAffSaisiePunition();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(ChoisirEleves("6A", 1).size(), 1u);
    const uint32_t eleve = ElevesCourants().front();
    ASSERT_NO_FATAL_FAILURE(AccepterSMSResponsables(eleve, "0633333333"));
    ASSERT_TRUE(CreerPunitionParLaLigneDeCreation(kGenrePunitionRetenue));
    const std::vector<uint32_t> choisies = v->PunitionsDesLignesSelectionnees();
    ASSERT_EQ(choisies.size(), 1u);
    const uint32_t p = choisies.front();
    ASSERT_TRUE(SurEnregistrement(UnitePunitions(), p, [] { return DossierCreerPourPunition(); }));
    ASSERT_TRUE(SurEnregistrement(UnitePunitions(), p, [] { return PunitionModifierSMSType(0); }));
    TSectionEnvoisSaisie* section = SectionDe(FicheSaisiePunition());
    ASSERT_NE(section, nullptr);
    section->Actualiser();
    ASSERT_TRUE(section->VyxPanelSMSType->text().isEmpty()) << "no SMS template shown";

    messages.clear();
    const uint32_t smsAvant = SMSEnvoyesNombre(), communicationsAvant = CommunicationsNombre();
    int editeurs = 0, apercus = 0;
    bool choixDestinataires = true;
    {
        test::Repondeur<TFicheApercuSMS> apercu([&](TFicheApercuSMS* a) {
            ++apercus;
            QTest::mouseClick(a->BtnAnnuler, Qt::LeftButton);
        });
        test::Repondeur<TFicheEditionEtEnvoiSMS> editeur([&](TFicheEditionEtEnvoiSMS* d) {
            ++editeurs;
            choixDestinataires = d->PanelChoixSelection->isVisibleTo(d);
            int rang = -1;
            for (size_t i = 0; i < d->FicheSMSType->Lignes.size(); ++i)
                if (d->FicheSMSType->Lignes[i].Numero == modele) rang = int(i);
            ASSERT_GE(rang, 0) << "the template offered to the families";
            TVyxSortedStringList* liste = d->FicheSMSType->ListeSMSType;
            vcl::TRect r;
            liste->Liste->RectangleCellule(0, rang + liste->Liste->FixedRows(), r);
            QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, {}, QPoint(r.Left + 4, (r.Top + r.Bottom) / 2));
            essai_coquille::TournerJusquAOisivete();
            QTextEdit* memo = d->FicheSMSType->MemoTexte;
            EXPECT_EQ(memo->toPlainText().toStdString(), "Votre enfant est convoque");
            memo->setFocus();
            QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(memo, " demain a 8h");
            test::SauverImage(d, "saisie-punition-editeur-sms-responsable-discipline-sms");
            QTest::mouseClick(d->BtnEnvoyerSMS, Qt::LeftButton);
        });
        ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "BtnSMS"));
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(apercus, 0) << "no template shown: no preview";
    EXPECT_EQ(editeurs, 1);
    EXPECT_FALSE(choixDestinataires) << "the pupil's guardians only";
    ASSERT_EQ(ecouteur->Journal().size(), 1) << ecouteur->Erreurs().toStdString() << essai_coquille::MessagesVus(messages);
    EXPECT_TRUE(ecouteur->Requete(0).contains("0633333333"));
    EXPECT_TRUE(ecouteur->Requete(0).contains("Votre enfant est convoque demain a 8h")) << ecouteur->Requete(0).toStdString();
    const auto verifier = [&] {
        EXPECT_EQ(Lire(p)->SMSEnvoye, 1);
        EXPECT_EQ(SMSEnvoyesNombre(), smsAvant + 1);
        EXPECT_EQ(CommunicationsNombre(), communicationsAvant) << "the editor's text makes no communication";
    };
    verifier();
    section = SectionDe(FicheSaisiePunition());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->LabelSMSEnvoye->text(), TexteSaisieDiscipline("EcnSaisiePunitionSMSEnvoyeLe"));
    EXPECT_FALSE(section->VyxPanelSMSType->isEnabled());
    test::SauverImage(FicheSaisiePunition()->PanelFondSaisie, "saisie-punition-sms-edite-envoye-responsable-discipline-sms");
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(kBureau));
    verifier();
}

// The sanction entry window of a pupil: a blame entered on the creation row, its SMS template
// chosen in the section, its text changed in the preview: the changed text is what the listener
// gets; the blame marked, and told in its pupil file; the base opened again keeps it.
TEST_F(SMSPunitionsDemo, BlameSaisiSonSMSEnvoyeDepuisLaFenetreDeSaisie) {
    ASSERT_NO_FATAL_FAILURE(Ouvrir({0}, {Droit::SBAutoriserSMS, Droit::SBAutoriserPublipostageSanction}));
    ASSERT_TRUE(CreerSMSType("Sanction", 1, 0, "Votre enfant a un blame"));
    const uint32_t modele = NumeroCourant(UniteSMSTypes());
    ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranSaisieSanctions));
    ASSERT_EQ(ChoisirElevesSanctions("6A", 1).size(), 1u);
    const uint32_t eleve = ElevesCourants().front();
    ASSERT_NO_FATAL_FAILURE(AccepterSMSResponsables(eleve, "0655555555"));
    const uint32_t blame = NatureDeGenre(kSanctionBlame);
    ASSERT_NE(blame, 0u);
    const uint32_t s = SanctionParLaLigneDeCreation(blame);
    ASSERT_NE(s, 0u);
    TFicheSaisieSanction* fiche = FicheSaisieSanction();
    ASSERT_NE(fiche, nullptr);
    auto* section = fiche->PanelPublipostage->findChild<TSectionEnvoisSaisie*>();
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(fiche->PanelPublipostage->isVisible());

    EXPECT_EQ(ChoisirModeleDansLaSection(section->VyxPanelSMSType, modele), 1);
    EXPECT_EQ(LireEnregistrement<Sanction>(s)->SMSType, modele);
    section = fiche->PanelPublipostage->findChild<TSectionEnvoisSaisie*>();
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(section->SpeedButtonSMS->isEnabled());
    const size_t communicationsAvant = CommunicationsDesDossiers(kElementSanction, s).size();
    {
        test::Repondeur<TFicheApercuSMS> apercu([&](TFicheApercuSMS* a) {
            EXPECT_EQ(a->MemoMessage->toPlainText().toStdString(), "Votre enfant a un blame");
            a->MemoMessage->setFocus();
            QTest::keyClick(a->MemoMessage, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(a->MemoMessage, " ce matin");
            test::SauverImage(a, "saisie-sanction-apercu-sms-modifie-responsable-discipline-sms");
            CliquerDansLaSection(a->BtnEnvoyerSMS);
        });
        CliquerDansLaSection(section->SpeedButtonSMS);
    }
    ASSERT_EQ(ecouteur->Journal().size(), 1) << ecouteur->Erreurs().toStdString();
    EXPECT_TRUE(ecouteur->Requete(0).contains("0655555555"));
    EXPECT_TRUE(ecouteur->Requete(0).contains("Votre enfant a un blame ce matin")) << ecouteur->Requete(0).toStdString();
    EXPECT_EQ(LireEnregistrement<Sanction>(s)->SMSEnvoye, 1);
    EXPECT_EQ(CommunicationsDesDossiers(kElementSanction, s).size(), communicationsAvant + 1) << "one guardian reached, told in the file";
    section = fiche->PanelPublipostage->findChild<TSectionEnvoisSaisie*>();
    ASSERT_NE(section, nullptr);
    EXPECT_FALSE(section->VyxPanelSMSType->isEnabled());
    EXPECT_EQ(section->LabelSMSEnvoye->text(), TexteSaisieDiscipline("EcnSaisiePunitionSMSEnvoyeLe"));
    EXPECT_TRUE(section->VyxPanelCourrierType->isEnabled()) << "no letter left: its template can still be chosen";
    test::SauverImage(fiche->PanelFondSaisie, "saisie-sanction-sms-envoye-responsable-discipline-sms");

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(kBureau));
    EXPECT_EQ(LireEnregistrement<Sanction>(s)->SMSEnvoye, 1);
    EXPECT_EQ(LireEnregistrement<Sanction>(s)->SMSType, modele);
}

} // namespace
} // namespace tvl::essai_demo
