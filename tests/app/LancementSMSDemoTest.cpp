// The absence SMS launched in the real program on the demonstration base by a school-life officer
// made on the users screen and logged in through the login window, the SMS service set up (the
// station's settings pointing at a local HTTPS listener, the base's switch on): an SMS template
// created on the communication tab's templates page; tab 6, page "Publipostage", the day's absences
// ticked for SMS with the mouse, "Envoi des SMS", the template chosen on the red row, the SMS sent.
// The listener's request, the follow-ups, the events and the sent SMS are read back, after the base
// is saved and opened again too. The family that takes no SMS has no SMS tick and gets nothing.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QXmlStreamReader>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "../dialogs/RepondeurSaisie.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "admin/parameters/Parametres.h"
#include "app/FicheMenus.h"
#include "communication/EcouteurSMS.h"
#include "communication/archive/ConteneurCommunication.h"
#include "communication/mailmerge/EcranPublipostage.h"
#include "communication/mailmerge/FicheLancementSMS.h"
#include "communication/mailmerge/ListePublipostage.h"
#include "communication/sms/AffichageModeles.h"
#include "communication/sms/FicheSMSType.h"
#include "communication/sms/ParametresSms.h"
#include "communication/sms/SMSEnvoyes.h"
#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/EtatVieScolaire.h"
#include "dialogs/FicheSelection.h"
#include "foundation/DateHeure.h"
#include "platform/windows/SettingsStore.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/communication/TvlSMS.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSuivis.h"
#include "objectdb/Traduction.h"

namespace tvl {
namespace {

double jourLancementSMS = 0;
double AujourdhuiLancementSMS() { return jourLancementSMS; }

QPoint MilieuLancementSMS(const vcl::TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

class LancementSMSDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<uint8_t> mode_{ModePublipostage};
    ::essai::GardeCrochet<double> jour_{DateDuJourPublipostage};
    ::essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    // the day's pupils: a mobile for those whose family takes SMS, empty for the others
    std::map<uint32_t, std::string> portables;
    std::map<uint32_t, std::vector<uint32_t>> absences;

    void TearDown() override {
        win::SettingsStore s;
        s.DeleteKey("SMS");
        s.Flush();
        FenetreSurDemo::TearDown();
    }
    // "VS", made by the supervisor on the users screen in a group "Vie scolaire" with the absences,
    // the SMS and the templates; logged in through the login window, then the window on the base.
    void OuvrirVieScolaire() {
        static constexpr ::essai::CompteEssai kVieScolaire{"VS", "ECOLE"};
        connexion_.emplace();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(
            CheminFichierProfils, {{kVieScolaire, "Vie scolaire", "Vie scolaire", {{"GBAbsence", "SBCreationMotif", Droit::SBCreationMotif}},
                                    {Droit::SBAccesAbsences, Droit::SBSaisieAbsence, Droit::SBAutoriserSMS, Droit::SBAutoriserEditionLettreType,
                                     Droit::SBAccesCourrierResponsable}}}));
        ASSERT_TRUE(connexion_->Connecter(kVieScolaire, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 860));
        ASSERT_EQ(CodeUtilisateurCourant, "VS");
        ASSERT_TRUE(AdministrationEcrans.AutoriseEnvoiSMSAbsences());
    }
    // The first day with at least three pupils absent who have a guardians record; the families of
    // all but the last take SMS on a mobile of their own.
    void ChoisirJour() {
        std::map<double, std::map<uint32_t, std::vector<uint32_t>>> jours;
        TTableStockage* t = UniteAbsences().Table();
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
            const Absence a = AbsenceCourante();
            const auto e = LireEnregistrement<Eleve>(a.Eleve);
            if (e && e->Responsables) jours[std::trunc(ConvertirPlaceEnDate(a.PlaceDebut))][a.Eleve].push_back(StockageNumeroRecordCourant(t));
        }
        for (const auto& [jour, parEleve] : jours) {
            if (parEleve.size() < 3) continue;
            jourLancementSMS = jour;
            absences = parEleve;
            break;
        }
        ASSERT_NE(jourLancementSMS, 0) << "no day of the demonstration base with three pupils absent";
        int i = 0;
        for (const auto& [eleve, _] : absences) {
            const bool accepte = ++i < int(absences.size());
            const std::string numero = accepte ? "06" + std::to_string(20000000 + i) : std::string();
            portables[eleve] = numero;
            const auto e = LireEnregistrement<Eleve>(eleve);
            ASSERT_TRUE(SurEnregistrement(UniteResponsables(), e->Responsables, [&] {
                Responsables r = *LireEnregistrement<Responsables>(e->Responsables);
                for (BlocResponsable& b : r.R) b.AutorisationSMS = 0;
                r.R[0].AutorisationSMS = accepte ? 1 : 0;
                r.R[0].TelPortable.Affecter(accepte ? numero : "0699999999");
                return ModifierResponsables(r);
            }));
        }
    }
    static void Cliquer(QWidget* b) {
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // The communication tab's SMS templates page: a guardians' template created from the creation
    // row, its text typed and stored when another row is clicked.
    uint32_t CreerModeleALEcran(const std::string& libelle, const QString& texte) {
        EXPECT_TRUE(CliquerOnglet(kOngletCommunication));
        TVyxSpeedButton* sms = BoutonPageModeles(kPageModelesSMS);
        EXPECT_TRUE(sms && sms->isVisible());
        if (!sms) return 0;
        QTest::mouseClick(sms, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        TFicheSMSType* page = FicheSMSTypeAffichee();
        EXPECT_NE(page, nullptr);
        if (!page) return 0;
        TVyxStringList* l = page->ListeSMSType->Liste;
        const auto cellule = [l](int rangee) {
            vcl::TRect r;
            l->RectangleCellule(0, rangee, r);
            return MilieuLancementSMS(r);
        };
        {
            test::RepondeurSaisie saisies({libelle});
            // the categories' chooser: its second row, the guardians
            test::Repondeur<TFicheSelection> choix([](TFicheSelection* d) {
                TVyxStringList* s = d->ListeSelection->Liste;
                vcl::TRect r;
                s->RectangleCellule(0, 1 + s->FixedRows(), r);
                QTest::mouseClick(s->Client(), Qt::LeftButton, {}, MilieuLancementSMS(r));
                QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
            });
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, cellule(l->FixedRows() - 1));
            essai_coquille::TournerJusquAOisivete();
        }
        const uint32_t n = page->SMSTypeCourantNumero;
        const auto s = LireEnregistrement<SMSType>(n);
        EXPECT_TRUE(s && s->Libelle.Texte() == libelle) << essai_coquille::MessagesVus(messages);
        page->MemoTexte->setFocus();
        QTest::keyClicks(page->MemoTexte, texte);
        // another row clicked: the text is stored
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, cellule(l->FixedRows()));
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(LireEnregistrement<SMSType>(n)->Texte.Texte(), texte.toStdString());
        test::SauverImage(f, "lancement-sms-modele-cree-utilisateur-vie-scolaire-sms");
        return n;
    }
    // The day's screen in mode 1, every absence row's SMS ticked with a click in its SMS tick column.
    void CocherSMSDuJour() {
        AujourdhuiPeriodes = AujourdhuiLancementSMS;
        DateDuJourPublipostage = 0;
        ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
        auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
        ASSERT_NE(o, nullptr);
        QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPagePublipostage).center());
        essai_coquille::TournerJusquAOisivete();
        TFicheAffPublipostage* e = FichePublipostage();
        ASSERT_NE(e, nullptr);
        ASSERT_NO_FATAL_FAILURE(Cliquer(e->BtnAbsenceDuJour));
        ASSERT_EQ(ModePublipostage, 1);
        ASSERT_TRUE(e->BtnEnvoiSMS->isVisible()) << "the SMS service on, the SMS right given";
        EXPECT_FALSE(e->BtnEnvoiSMS->isEnabled()) << "nothing ticked yet";
        TVyxSortedStringList* L = e->Liste->ListePublipostage;
        const int n = L->LireNumeroColonne("ColSelectionneSMS");
        ASSERT_GE(n, 0);
        std::set<uint32_t> vus;
        for (uint32_t p = 1; p <= PublipostageNombreLignes(); ++p) {
            ASSERT_TRUE(PublipostageAllerALaLigne(p));
            const TLignePublipostage l = LignePublipostageCourante();
            if (!l.Evenement || l.Genre != kGenrePublipostageAbsence || !l.SMSAutorise) continue;
            vus.insert(l.Evenement);
            vcl::TRect r;
            L->RectangleCellule(L->LirePositionAfficheeColonne(n) - 1, int(p) + 1, r);
            QTest::mouseClick(L->Liste->Client(), Qt::LeftButton, {}, MilieuLancementSMS(r));
            essai_coquille::TournerJusquAOisivete();
            EXPECT_EQ(LireEnregistrement<Absence>(l.Evenement)->SelectionSMS, 1) << "row " << p;
        }
        std::set<uint32_t> attendues;
        for (const auto& [eleve, v] : absences)
            if (!portables[eleve].empty()) attendues.insert(v.begin(), v.end());
        EXPECT_EQ(vus, attendues) << "the rows the SMS may go to are the day's absences of families taking SMS";
        EXPECT_TRUE(e->BtnEnvoiSMS->isEnabled());
    }
    static int SuivisSMS(uint32_t a, uint32_t modele) {
        int n = 0;
        for (const uint32_t s : SuivisDuFait(kSuiviAbsence, a))
            if (const auto r = LireEnregistrement<Suivi>(s); r && r->ActionEnvoi == ActionDeSuiviSMS() && r->SMSType == modele) ++n;
        return n;
    }
    // The sent-SMS records to that number with that template.
    static int SMSEnvoyesA(const std::string& numero, uint32_t modele) {
        int n = 0;
        TTableStockage* t = UniteSMSEnvoyes().Table();
        TPositionSauvee garde(t);
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
            n += SMSEnvoyeCourant().Telephone.Texte() == numero && SMSEnvoyeCourant().SMSType == modele &&
                 SMSEnvoyeCourant().Statut == kStatutSMSEnvoye;
        return n;
    }
};

TEST_F(LancementSMSDemo, LaVieScolaireEnvoieLesSMSDesAbsencesDuJour) {
    essai::EcouteurSMS ecouteur({QJsonObject{{"code", 0}}});
    ASSERT_GT(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
    ASSERT_TRUE(EcrireParametresSms(ecouteur.Parametres()));
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_TRUE(parametres::ModifierActiviteSMS(true));
    if (NumeroEtablissement().empty()) {
        ASSERT_TRUE(parametres::ModifierNumeroEtablissement("0750000A"));
    }
    ASSERT_NO_FATAL_FAILURE(ChoisirJour());
    const uint32_t modele = CreerModeleALEcran("Absence du jour", "Votre enfant est absent ce jour.");
    ASSERT_NE(modele, 0u);
    ASSERT_NO_FATAL_FAILURE(CocherSMSDuJour());
    test::SauverImage(f, "lancement-sms-jour-coche-utilisateur-vie-scolaire-sms");

    messages.clear();
    int dialogues = 0, choix = 0;
    test::Repondeur<TFicheLancementSMS> lancement([&](TFicheLancementSMS* d) {
        ++dialogues;
        EXPECT_EQ(d->Caption(), TraduireCle("EcnLancementSMSTitre"));
        EXPECT_FALSE(d->BtnEnvoyerSMS->isEnabled()) << "the day's absences carry no template";
        test::Repondeur<TFicheSelection> selection([&](TFicheSelection* s) {
            ++choix;
            TVyxStringList* l = s->ListeSelection->Liste;
            bool trouve = false;
            for (int row = l->FixedRows(); row < l->RowCount() && !trouve; ++row) {
                vcl::TRect r;
                l->RectangleCellule(0, row, r);
                QTest::mouseClick(l->Client(), Qt::LeftButton, {}, MilieuLancementSMS(r));
                const std::vector<uint32_t> c = ElementsChoisis();
                trouve = c.size() == 1 && c.front() == modele;
            }
            ASSERT_TRUE(trouve);
            QTest::mouseClick(s->BoutonValider, Qt::LeftButton);
        });
        TVyxStringList* l = d->ListeSMSType->Liste;
        vcl::TRect r;
        l->RectangleCellule(1, l->FixedRows(), r);
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, MilieuLancementSMS(r));
        essai_coquille::TournerJusquAOisivete();
        test::SauverImage(d, "lancement-sms-dialogue-utilisateur-vie-scolaire-sms");
        ASSERT_TRUE(d->BtnEnvoyerSMS->isEnabled());
        QTest::mouseClick(d->BtnEnvoyerSMS, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(Cliquer(FichePublipostage()->BtnEnvoiSMS));
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(choix, 1);

    // one request, one SMS per family that takes them, to its number
    ASSERT_EQ(ecouteur.Journal().size(), 1) << ecouteur.Erreurs().toStdString();
    std::multiset<std::string> numeros;
    QXmlStreamReader x(ecouteur.Requete(0));
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"SMS") {
            numeros.insert(x.attributes().value("TEL").toString().toStdString());
            EXPECT_EQ(x.readElementText().toStdString(), "Votre enfant est absent ce jour.");
        }
    std::multiset<std::string> attendus;
    for (const auto& [_, n] : portables)
        if (!n.empty()) attendus.insert(n);
    EXPECT_EQ(numeros, attendus);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), std::to_string(attendus.size()) + " " + TraduireCle("EcnEditionEtEnvoiSMSCorrectementEnvoyes"));
    // the rows sent selected on the screen rebuilt
    size_t lignesEnvoyees = 0;
    for (const auto& [eleve, v] : absences)
        if (!portables[eleve].empty()) lignesEnvoyees += v.size();
    EXPECT_EQ(FichePublipostage()->Liste->LignesSelectionnees().size(), lignesEnvoyees);
    test::SauverImage(f, "lancement-sms-apres-envoi-utilisateur-vie-scolaire-sms");

    // the sent SMS page lists them, for a period that holds today
    VieScolaire.DateDebut = std::trunc(Maintenant()) - 1;
    VieScolaire.DateFin = std::trunc(Maintenant()) + 1;
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    QTabBar* barre = OngletsCommunication()->tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(kPageCommunicationSMSEnvoyes).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(SMSEnvoyesAffiches());
    EXPECT_EQ(NombreSMSPeriode(), int32_t(attendus.size()));
    test::SauverImage(f, "lancement-sms-sms-envoyes-utilisateur-vie-scolaire-sms");

    const auto verifier = [&](const char* quand) {
        SCOPED_TRACE(quand);
        for (const auto& [eleve, v] : absences) {
            const bool joint = !portables[eleve].empty();
            if (joint) {
                EXPECT_EQ(SMSEnvoyesA(portables[eleve], modele), 1);
            }
            for (const uint32_t a : v) {
                const Absence r = *LireEnregistrement<Absence>(a);
                EXPECT_EQ(SuivisSMS(a, modele), joint ? 1 : 0) << a;
                EXPECT_EQ(r.SMSType, 0u) << a;
                EXPECT_EQ(r.SelectionSMS, 0) << a << (joint ? ": sent" : ": never ticked, nobody takes SMS");
            }
        }
    };
    verifier("after the sending");
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    verifier("the base saved and opened again");
}

// The tool bar's "Envoyer des SMS" while the screen may send SMS opens the same launch over its
// ticks; "Fermer" sends nothing and the ticks stay. With the base's SMS service off it is greyed.
TEST_F(LancementSMSDemo, LaBarreOuvreLeLancementDesSMS) {
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_TRUE(parametres::ModifierActiviteSMS(true));
    if (NumeroEtablissement().empty()) {
        ASSERT_TRUE(parametres::ModifierNumeroEtablissement("0750000A"));
    }
    ASSERT_NO_FATAL_FAILURE(ChoisirJour());
    ASSERT_NO_FATAL_FAILURE(CocherSMSDuJour());
    const uint32_t enregistres = StockageNombreRecords(UniteSMSEnvoyes().Table());
    int dialogues = 0;
    test::Repondeur<TFicheLancementSMS> lancement([&](TFicheLancementSMS* d) {
        ++dialogues;
        QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
    });
    QWidget* bouton = FicheMenus()->BarreOutils->widgetForAction(FicheMenus()->Action("BtnSMS"));
    ASSERT_NE(bouton, nullptr);
    ASSERT_TRUE(bouton->isVisible() && bouton->isEnabled());
    QTest::mouseClick(bouton, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(StockageNombreRecords(UniteSMSEnvoyes().Table()), enregistres) << "nothing prepared";
    for (const auto& [eleve, v] : absences)
        for (const uint32_t a : v) EXPECT_EQ(LireEnregistrement<Absence>(a)->SelectionSMS, portables[eleve].empty() ? 0 : 1) << a;

    ASSERT_TRUE(parametres::ModifierActiviteSMS(false));
    ActualiserListePublipostage();
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(FichePublipostage()->BtnEnvoiSMS->isVisible());
    EXPECT_FALSE(FicheMenus()->Action("BtnSMS")->isEnabled());
}

} // namespace
} // namespace tvl
