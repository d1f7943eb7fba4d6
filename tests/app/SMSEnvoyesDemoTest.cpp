// The "SMS envoyés" page of the communication tab, in the real main window, for a school-life user
// logged in with the guardians' letters and SMS rights but not the teachers': on a base holding SMS
// to pupils, a guardian, a teacher, a staff member and an internship supervisor over two months and
// one just after the period, the rows listed, the title and the total counting what is listed, the
// tree by month, group and recipient, a deletion by the button after the question, the base saved
// and opened again.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabBar>
#include <QPushButton>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "objectdb/Traduction.h"
#include "../communication/EcouteurSMS.h"
#include "../controls/Ecran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "PagesEnvoisEssai.h"
#include "SMSVieScolaireEssai.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "communication/archive/ConteneurCommunication.h"
#include "communication/sms/MAJGlobaleSMS.h"
#include "communication/sms/ParametresSms.h"
#include "communication/sms/SMSEnvoyes.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "platform/windows/SettingsStore.h"
#include "dialogs/EtatVieScolaire.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/communication/TableauSMS.h"
#include "tables/communication/TvlSMS.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/temps/CalendrierAnnee.h"
#include "objectdb/Traduction.h"

namespace tvl::essai_demo {
namespace {

uint32_t Premier(TUniteTable& unite, uint32_t rang = 0) {
    if (!StockageAllerAuPremier(unite.Table(), 0)) return 0;
    for (uint32_t i = 0; i < rang; ++i)
        if (!StockageAllerAuSuivant(unite.Table(), 0)) return 0;
    return NumeroCourant(unite);
}

class SMSEnvoyesDemo : public SMSVieScolaire {
protected:
    // The fixture: SMS over the first two months of the year, one the day after the period at midnight.
    void CreerSMS() {
        debut = std::floor(LireCalendrier().PremierJour);
        const uint32_t eleve = Premier(UniteEleves()), prof = Premier(UniteProfesseurs()), agent = Premier(UniteAgents());
        const uint32_t maitre = Premier(UniteMaitresDeStage());
        ASSERT_NE(eleve, 0u);
        ASSERT_NE(prof, 0u);
        ASSERT_NE(agent, 0u);
        struct Fixture {
            const char* Id;
            uint8_t Genre;
            uint32_t Destinataire;
            const char* Telephone;
            const char* Nom;
            double Date;
            double Cout;
        };
        const int32_t dernierJour = 60;
        const Fixture fixtures[] = {
            {"A1", kSMSEleve, eleve, "0601020304", "", debut + 9 + 10.0 / 24, 0.075},
            {"A2", kSMSEleve, eleve, "0601020304", "", debut + 40 + 9.5 / 24, 0.075},
            {"R1", kSMSResponsable, 0, "0611223344", "M. MARTIN", debut + 11 + 8.0 / 24, 0.080},
            {"P1", kSMSProfesseur, prof, "0622334455", "", debut + 14, 0.070},
            {"S1", kSMSPersonnel, agent, "0633445566", "", debut + 19, 0.070},
            {"M1", kSMSMaitreDeStage, maitre, "0644556677", "", debut + 20, 0.070},
            {"X1", kSMSEleve, eleve, "0601020304", "", debut + dernierJour + 1, 0.075},
        };
        for (const Fixture& x : fixtures) {
            ASSERT_TRUE(CreerSMSEnvoye(x.Id, x.Genre, x.Destinataire, x.Telephone, x.Nom, std::string("Message ") + x.Id, 0, x.Date)) << x.Id;
            ASSERT_TRUE(ModifierStatutSMSEnvoye(x.Id[0] == 'R' ? 3 : kStatutSMSEnvoye, x.Id[0] == 'R' ? "Numero invalide" : "", x.Cout)) << x.Id;
        }
        VieScolaire.DateDebut = debut;
        VieScolaire.DateFin = debut + dernierJour;
    }
    static uint32_t Sms(const std::string& id) { return SMSEnvoyesTrouverParPNSMID(id) ? NumeroCourant(UniteSMSEnvoyes()) : 0; }
    static TVyxStringList* Liste() { return ControlesEcranSMSEnvoyes().ListeSMS->Liste; }
    static int Rangee(uint32_t sms) {
        const std::vector<const LigneSMSEnvoye*> v = LignesVisiblesSMS();
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i]->Niveau == kNiveauSMS && v[i]->SMS == sms) return int(i) + Liste()->FixedRows();
        return -1;
    }
    // The communication tab, its sent-SMS page by its tab, the SMS rows alone by their button.
    void OuvrirSMSSeuls() {
        ASSERT_NO_FATAL_FAILURE(OuvrirPageCommunicationALaSouris(*this, kPageCommunicationSMSEnvoyes));
        ASSERT_TRUE(SMSEnvoyesAffiches());
        QTest::mouseClick(ControlesEcranSMSEnvoyes().BtnStatNiv[0], Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    static void Cliquer(int rangee) { CliquerRangee(Liste(), rangee); }
    double debut = 0;
};

TEST_F(SMSEnvoyesDemo, LaVieScolaireVoitRegroupeEtSupprimeSesSMS) {
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_NO_FATAL_FAILURE(CreerSMS());
    const uint32_t a1 = Sms("A1"), a2 = Sms("A2"), r1 = Sms("R1"), s1 = Sms("S1");
    ASSERT_NO_FATAL_FAILURE(OuvrirPageCommunicationALaSouris(*this, kPageCommunicationSMSEnvoyes));
    ASSERT_TRUE(SMSEnvoyesAffiches());
    EXPECT_EQ(OngletCourrierCourant, 3);
    AppliquerNiveauSMS(0);

    // no teachers' right: their SMS not listed; the supervisors' never; the day after the period not
    // either; the title and the total count what is listed
    std::vector<uint32_t> listes;
    for (const LigneSMSEnvoye* l : LignesVisiblesSMS()) listes.push_back(l->SMS);
    std::sort(listes.begin(), listes.end());
    std::vector<uint32_t> attendus{a1, a2, r1, s1};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(listes, attendus);
    EXPECT_EQ(NombreSMSPeriode(), 4);
    EXPECT_NEAR(CoutSMSPeriode(), 0.075 + 0.075 + 0.080 + 0.070, 1e-9);
    EXPECT_EQ(win::FromQString(ControlesEcranSMSEnvoyes().PanelTitre->text()), TraduireCle("EcnSMSEnvoyesTitre") + " 4");
    // not an administrator: neither the cost column nor the total
    EXPECT_EQ(ControlesEcranSMSEnvoyes().ListeSMS->LireNumeroColonne("Cout"), -1);
    EXPECT_FALSE(ControlesEcranSMSEnvoyes().PanelTotal->isVisible());
    // a status above 0 is an error, with the service's label
    for (const LigneSMSEnvoye* l : LignesVisiblesSMS())
        if (l->SMS == r1) {
            EXPECT_EQ(l->Erreur, 1);
            EXPECT_EQ(l->Etat, "Numero invalide");
            EXPECT_EQ(l->Destination, "0611223344 - M. MARTIN");
            EXPECT_EQ(l->Classe, "  ");
        }

    // the tree: a month row for each of the two months, the first one summing three SMS
    QTest::mouseClick(ControlesEcranSMSEnvoyes().BtnStatNiv[4], Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(NiveauAffichageSMS, 4);
    std::vector<const LigneSMSEnvoye*> mois;
    for (const LigneSMSEnvoye* l : LignesVisiblesSMS())
        if (l->Niveau == kNiveauMoisSMS) mois.push_back(l);
    ASSERT_EQ(mois.size(), 2u);
    EXPECT_EQ(mois[0]->Nombre, 3);
    EXPECT_EQ(mois[1]->Nombre, 1);
    EXPECT_NEAR(mois[0]->Cout, 0.075 + 0.080 + 0.070, 1e-9);
    // the pupil's two SMS: two months, each with its group and recipient rows
    int groupesEleve = 0, destinatairesEleve = 0;
    for (const LigneSMSEnvoye* l : LignesVisiblesSMS()) {
        // a pupil's group carries his class, the others' one to three spaces
        const bool eleve = l->Classe.find_first_not_of(' ') != std::string::npos;
        groupesEleve += l->Niveau == kNiveauGroupeSMS && eleve;
        destinatairesEleve += l->Niveau == kNiveauDestinataireSMS && eleve;
    }
    EXPECT_EQ(groupesEleve, 2);
    EXPECT_EQ(destinatairesEleve, 2);
    test::SauverImage(f, "sms-envoyes-vie-scolaire-arbre");

    // a month folded by a double click hides what it sums
    const size_t avant = LignesVisiblesSMS().size();
    Cliquer(Liste()->FixedRows());
    ASSERT_EQ(LignesVisiblesSMS().front()->Niveau, kNiveauMoisSMS);
    DeplierLigneSMS();
    EXPECT_LT(LignesVisiblesSMS().size(), avant);

    // a selected group row deletes nothing; the guardian's SMS goes after the question
    QTest::mouseClick(ControlesEcranSMSEnvoyes().BtnStatNiv[0], Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_GE(Rangee(r1), 0);
    Cliquer(Rangee(r1));
    EXPECT_TRUE(ControlesEcranSMSEnvoyes().BtnSupprimerSMS->isEnabled());
    messages.clear();
    QTest::mouseClick(static_cast<QPushButton*>(ControlesEcranSMSEnvoyes().BtnSupprimerSMS), Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_NE(std::find(messages.begin(), messages.end(), TraduireCle("EcnSMSEnvoyesSuppressionDuSMS")), messages.end())
        << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(Sms("R1"), 0u);
    EXPECT_EQ(Rangee(r1), -1);
    EXPECT_EQ(NombreSMSPeriode(), 3);
    test::SauverImage(f, "sms-envoyes-vie-scolaire-apres-suppression");

    // saved and opened again: the deletion kept, the others there
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(*this));
    EXPECT_EQ(Sms("R1"), 0u);
    EXPECT_NE(Sms("A1"), 0u);
    EXPECT_NE(Sms("A2"), 0u);
    EXPECT_NE(Sms("S1"), 0u);
    EXPECT_NE(Sms("P1"), 0u);
    EXPECT_NE(Sms("M1"), 0u);
}

// Sorted on the state column: the SMS-sent table's order of the states, by status (sent, received,
// then the service's errors), not the alphabetical order of their labels.
TEST_F(SMSEnvoyesDemo, TriSurLEtatSelonLeStatut) {
    ::essai::GardeCrochet<std::string> tri{TriColonneSMS};
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_NO_FATAL_FAILURE(CreerSMS());
    const uint32_t a1 = Sms("A1"), a2 = Sms("A2"), r1 = Sms("R1"), s1 = Sms("S1");
    // A2 delivered: "Reçu" after "Numero invalide" in the alphabet, before it by its status
    ASSERT_TRUE(SMSEnvoyesTrouverParPNSMID("A2"));
    ASSERT_TRUE(ModifierStatutSMSEnvoye(kStatutSMSRecu, "", 0.075));
    ASSERT_NO_FATAL_FAILURE(OuvrirSMSSeuls());
    // the sort cursor dragged onto the state's title
    TVyxSortedStringList* liste = ControlesEcranSMSEnvoyes().ListeSMS;
    TCurseurTri* c = liste->Curseur(1);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->isVisible());
    const int x = liste->LireAbscisseColonneNommee("Etat") + 10;
    QTest::mousePress(c, Qt::LeftButton, {}, QPoint(2, 5));
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(x - c->Left(), 5));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(liste->LireColonneTri(1), "Etat");
    std::vector<uint32_t> ordre;
    for (const LigneSMSEnvoye* l : LignesVisiblesSMS()) ordre.push_back(l->SMS);
    EXPECT_EQ(ordre, (std::vector<uint32_t>{a1, s1, a2, r1}));
    test::SauverImage(f, "sms-envoyes-vie-scolaire-tri-etat");
}

// The mouse over a cell too narrow for its text: the full text as a hint, in the destination's
// column; the date's column gives none.
TEST_F(SMSEnvoyesDemo, BulleDuTexteTropLarge) {
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_NO_FATAL_FAILURE(CreerSMS());
    const std::string nom = "Mme DE LA FONTAINE-MARTEL-DUPONT-LAGRANGE";
    ASSERT_TRUE(CreerSMSEnvoye("R2", kSMSResponsable, 0, "0611223355", nom, "Message R2", 0, debut + 12));
    const uint32_t r2 = NumeroCourant(UniteSMSEnvoyes());
    ASSERT_NO_FATAL_FAILURE(OuvrirSMSSeuls());
    ASSERT_GE(Rangee(r2), 0);
    const auto bulle = [&](const char* colonne) {
        vcl::TRect r;
        Liste()->RectangleCellule(Liste()->LirePositionAfficheeColonne(Liste()->LireNumeroColonne(colonne)) - 1, Rangee(r2), r);
        QTest::mouseMove(Liste()->Client(), QPoint(1, 1));
        QTest::mouseMove(Liste()->Client(), QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
        return Liste()->Hint();
    };
    EXPECT_EQ(bulle("Destinataire"), "0611223355 - " + nom);
    EXPECT_EQ(bulle("DateEnvoi"), "");
}

// "Mettre à jour" asks the local HTTPS listener for the states of the SMS still marked sent: the
// answers stored, the rows' states shown again; a refused answer stores nothing.
TEST_F(SMSEnvoyesDemo, LaMiseAJourDesEtatsParLeService) {
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_NO_FATAL_FAILURE(CreerSMS());
    AdministrationEcrans.NumeroEtablissement = [] { return std::string("0751234A"); };
    essai::EcouteurSMS ecouteur(QJsonArray{QJsonObject{{"code", 1}, {"message", "Client inconnu"}},
                                           QJsonObject{{"code", 0},
                                                       {"sms", QJsonArray{QJsonObject{{"PNSMID", "A1"}, {"STATUT", "0"}, {"COUT", "0.075"}},
                                                                          QJsonObject{{"PNSMID", "S1"}, {"STATUT", "7"}, {"ERREUR", "Refus"}, {"COUT", "0"}}}}}});
    ASSERT_NE(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
    ASSERT_TRUE(EcrireParametresSms(ecouteur.Parametres()));
    essai::OublierReglagesSMS nettoyage;
    ASSERT_NO_FATAL_FAILURE(OuvrirPageCommunicationALaSouris(*this, kPageCommunicationSMSEnvoyes));
    ASSERT_TRUE(SMSEnvoyesAffiches());
    QPushButton* maj = static_cast<QPushButton*>(ControlesEcranSMSEnvoyes().BtnMAJEtatSMS);
    ASSERT_TRUE(maj->isEnabled());

    // refused: nothing stored, no confirmation
    messages.clear();
    QTest::mouseClick(maj, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(std::find(messages.begin(), messages.end(), TraduireCle("EcnSMSEnvoyesMiseAJourEffectuee")), messages.end());
    ASSERT_TRUE(SMSEnvoyesTrouverParPNSMID("A1"));
    EXPECT_EQ(SMSEnvoyeCourant().Statut, kStatutSMSEnvoye);

    // accepted: the two states stored and listed
    messages.clear();
    QTest::mouseClick(maj, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_NE(std::find(messages.begin(), messages.end(), TraduireCle("EcnSMSEnvoyesMiseAJourEffectuee")), messages.end())
        << essai_coquille::MessagesVus(messages);
    ASSERT_TRUE(SMSEnvoyesTrouverParPNSMID("A1"));
    EXPECT_EQ(SMSEnvoyeCourant().Statut, kStatutSMSRecu);
    ASSERT_TRUE(SMSEnvoyesTrouverParPNSMID("S1"));
    EXPECT_EQ(SMSEnvoyeCourant().Statut, 7);
    // the request named the SMS still marked sent, the guardian's refused one not among them
    const QByteArray requete = ecouteur.Requete(1);
    EXPECT_TRUE(requete.contains("PNSMID=\"A1\"")) << requete.toStdString();
    EXPECT_FALSE(requete.contains("PNSMID=\"R1\"")) << requete.toStdString();
    for (const LigneSMSEnvoye* l : LignesVisiblesSMS())
        if (l->SMS == Sms("S1")) {
            EXPECT_EQ(l->Etat, "Refus");
            EXPECT_EQ(l->Erreur, 1);
        }
    test::SauverImage(f, "sms-envoyes-vie-scolaire-etats-mis-a-jour");
}

// "Remise à jour des SMS" from the utilities menu, opened with the mouse by the school-life user:
// the period asked, then the listener's answer for it. Refused, neither the table nor the date of
// the last update moves; accepted, the states are stored, an SMS sent from another station is
// added, the date is now, and the base keeps both once reopened.
TEST_F(SMSEnvoyesDemo, LaRemiseAJourGlobaleDepuisLesUtilitaires) {
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_NO_FATAL_FAILURE(CreerSMS());
    AdministrationEcrans.NumeroEtablissement = [] { return std::string("0751234A"); };
    const double dateAvant = AdministrationEcrans.DateDerniereMAJSMS();
    const std::string autre = GenererIdentSMS(7, Maintenant() - 2);
    essai::EcouteurSMS ecouteur(
        QJsonArray{QJsonObject{{"code", 3}, {"message", "Service indisponible"}},
                   QJsonObject{{"code", 0},
                               {"sms", QJsonArray{QJsonObject{{"PNSMID", "A1"}, {"STATUT", "0"}, {"COUT", "0.075"}},
                                                  QJsonObject{{"PNSMID", QString::fromStdString(autre)}, {"TEL", "0655443322"}, {"STATUT", "0"}, {"COUT", "0.08"}}}}}});
    ASSERT_NE(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
    ASSERT_TRUE(EcrireParametresSms(ecouteur.Parametres()));
    essai::OublierReglagesSMS nettoyage;
    essai_coquille::TournerJusquAOisivete();

    const auto lancer = [&](double du, double au) {
        QMenu* m = FicheMenus()->Menu(kMenuUtilitaires);
        ASSERT_NE(m, nullptr);
        QAction* a = FicheMenus()->Action("CmdMAJGlobaleSMS");
        ASSERT_NE(a, nullptr);
        QMenuBar* barre = FicheMenus()->BarreMenus;
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(m->menuAction()).center());
        ASSERT_TRUE(m->isVisible());
        ASSERT_TRUE(a->isVisible() && a->isEnabled());
        bool vu = false;
        test::Repondeur<TFicheSMSMAJGlobale> r([&](TFicheSMSMAJGlobale* d) {
            vu = true;
            d->DTP_Debut->SetDate(du);
            d->DTP_Fin->SetDate(au);
            test::SauverImage(d, "remise-a-jour-sms-vie-scolaire-periode");
            QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
        });
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        essai_coquille::TournerJusquAOisivete();
        EXPECT_TRUE(vu) << "the period is not asked";
    };
    const double au = std::floor(Maintenant()), du = au - 45;

    messages.clear();
    ASSERT_NO_FATAL_FAILURE(lancer(du, au));
    EXPECT_EQ(std::find(messages.begin(), messages.end(), TraduireCle("EcnSMSMAJGlobaleEffectuee")), messages.end());
    ASSERT_TRUE(SMSEnvoyesTrouverParPNSMID("A1"));
    EXPECT_EQ(SMSEnvoyeCourant().Statut, kStatutSMSEnvoye);
    EXPECT_FALSE(SMSEnvoyesTrouverParPNSMID(autre));
    EXPECT_EQ(AdministrationEcrans.DateDerniereMAJSMS(), dateAvant);
    // the period the user gave is the one asked
    const QByteArray requete = ecouteur.Requete(0);
    EXPECT_TRUE(requete.contains("<MAJ_GLOBALE")) << requete.toStdString();
    EXPECT_TRUE(requete.contains(QByteArray("DATE_DEBUT=\"") + QByteArray::fromStdString(DateEnTexteCourt(du)) + "\""))
        << requete.toStdString();
    EXPECT_TRUE(requete.contains(QByteArray("DATE_FIN=\"") + QByteArray::fromStdString(DateEnTexteCourt(au)) + "\""))
        << requete.toStdString();

    messages.clear();
    const double avant = Maintenant();
    ASSERT_NO_FATAL_FAILURE(lancer(du, au));
    EXPECT_NE(std::find(messages.begin(), messages.end(), TraduireCle("EcnSMSMAJGlobaleEffectuee")), messages.end())
        << essai_coquille::MessagesVus(messages);
    EXPECT_GE(AdministrationEcrans.DateDerniereMAJSMS(), avant - 1.0 / 86400);
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(*this));
    ASSERT_TRUE(SMSEnvoyesTrouverParPNSMID("A1"));
    EXPECT_EQ(SMSEnvoyeCourant().Statut, kStatutSMSRecu);
    ASSERT_TRUE(SMSEnvoyesTrouverParPNSMID(autre));
    EXPECT_EQ(SMSEnvoyeCourant().Statut, kStatutSMSRecu);
    EXPECT_EQ(SMSEnvoyeCourant().Telephone.Texte(), "0655443322");
    EXPECT_NEAR(SMSEnvoyeCourant().DateEnvoi, DateDeIdentSMS(autre), 1.0 / 86400);
    EXPECT_GE(AdministrationEcrans.DateDerniereMAJSMS(), avant - 1.0 / 86400);
}

// The utilities menu's update and the debug menu's dictionary command are in the program's menus;
// the update's dialog proposes the last thirty days.
TEST_F(SMSEnvoyesDemo, CommandesDesUtilitairesEtDuDebogage) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 860));
    ASSERT_TRUE(parametres::ModifierActiviteSMS(true));
    essai_coquille::TournerJusquAOisivete();
    QAction* maj = FicheMenus()->Action("CmdMAJGlobaleSMS");
    ASSERT_NE(maj, nullptr);
    EXPECT_EQ(FicheMenus()->Menu(kMenuUtilitaires)->actions().contains(maj), true);
    QAction* dico = FicheMenus()->Action("CmdDictionnaire");
    ASSERT_NE(dico, nullptr);
    EXPECT_TRUE(FicheMenus()->Menu(kMenuDebogage)->actions().contains(dico));

    double debut = 0, fin = 0;
    {
        test::Repondeur<TFicheSMSMAJGlobale> r([&](TFicheSMSMAJGlobale* d) {
            debut = d->DTP_Debut->Date();
            fin = d->DTP_Fin->Date();
            QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
        });
        double a = 0, b = 0;
        EXPECT_FALSE(DemanderDatesMAJGlobaleSMS(a, b));
    }
    EXPECT_EQ(std::floor(fin), std::floor(Maintenant()));
    EXPECT_EQ(std::floor(debut), std::floor(Maintenant()) - 30);
}

// Without the letters' rights or without the base's service the page is not offered.
TEST_F(SMSEnvoyesDemo, SansServiceSMSPasDePageDesSMSEnvoyes) {
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_TRUE(parametres::ModifierActiviteSMS(false));
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    ASSERT_NE(OngletsCommunication(), nullptr);
    EXPECT_FALSE(OngletsCommunication()->isTabVisible(kPageCommunicationSMSEnvoyes));
    EXPECT_FALSE(SMSEnvoyesAffiches());
}

} // namespace
} // namespace tvl::essai_demo
