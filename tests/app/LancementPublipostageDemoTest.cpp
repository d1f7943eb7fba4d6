// The absence letters launched in the real program on the demonstration base by a school-life officer
// made on the users screen and logged in through the login window: tab 6, page "Publipostage", the day's absences ticked with the
// mouse, "Lancer le publipostage", the template of the rows without one chosen in the dialog, then
// mailed where the family takes e-mail (one family refused by the server) and printed for the others,
// without a printer into one PDF file; or, on the school's printer, a private print service, every
// letter in one job. What the letters say and what the base keeps are read back after it is saved
// and reopened.
#include <gtest/gtest.h>

#include <QLabel>
#include <QToolBar>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "../print/ImpressionEssai.h"
#include "../print/PagesDessineesEssai.h"
#include "Artefacts.h"
#include "app/FicheMenus.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "OriginauxEssai.h"
#include "ServiceImpressionEssai.h"
#include "communication/DialoguePublipostage.h"
#include "communication/EcouteurSmtp.h"
#include "communication/letters/FichiersCourrier.h"
#include "communication/mailmerge/ChoixPublipostage.h"
#include "communication/mailmerge/EcranPublipostage.h"
#include "communication/mailmerge/FicheLancementPublipostage.h"
#include "communication/mailmerge/ListePublipostage.h"
#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "dialogs/EtatVieScolaire.h"
#include "dialogs/FicheSelection.h"
#include "platform/windows/CodePages.h"
#include "print/device/VyxPrinter.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlSuivis.h"
#include "objectdb/Traduction.h"

namespace tvl {
namespace {

const QString kOriginauxLivres = QStringLiteral(TVL_BINARY_DIR "/Originaux/");

double jourLancementPublipostage = 0;
double AujourdhuiLancementPublipostage() { return jourLancementPublipostage; }

// A pupil of the day and how its family is reached.
struct EleveDuJour {
    uint32_t Eleve = 0;
    std::string Nom, Email;  // the address of its guardian who takes e-mail, empty: none
    std::vector<uint32_t> Absences;
};

class LancementPublipostageDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    ::essai::GardeCrochet<uint8_t> mode_{ModePublipostage};
    ::essai::GardeCrochet<double> jour_{DateDuJourPublipostage};
    ::essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    ::essai::GardeCrochet<uint8_t> imprimer_{ChoixPublipostageImprimer}, email_{ChoixPublipostageEmail};
    ::essai::OriginauxEssai originaux_;
    std::map<uint32_t, EleveDuJour> eleves;  // by pupil record

    void TearDown() override {
        ::essai::EffacerReglagesCourrier();
        FenetreSurDemo::TearDown();
    }

    // "VS", made by the supervisor on the users screen in a group "Vie scolaire" that may not create
    // reasons, with the absences and the mail merge; logged in through the login window, then the
    // window on the base.
    void OuvrirVieScolaire() {
        static constexpr ::essai::CompteEssai kVieScolaire{"VS", "ECOLE"};
        connexion_.emplace();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(
            CheminFichierProfils, {{kVieScolaire, "Vie scolaire", "Vie scolaire", {{"GBAbsence", "SBCreationMotif", Droit::SBCreationMotif}},
                                    {Droit::SBAccesAbsences, Droit::SBSaisieAbsence, Droit::SBAutoriserPublipostage}}}));
        ASSERT_TRUE(connexion_->Connecter(kVieScolaire, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
        ASSERT_EQ(CodeUtilisateurCourant, "VS");
        ASSERT_TRUE(AdministrationEcrans.AutorisePublipostage());
    }
    // The first day of the year with at least two families to mail and two without an address, its
    // pupils and absences read from the base.
    void ChoisirJour() {
        std::map<double, std::map<uint32_t, std::vector<uint32_t>>> jours;
        TTableStockage* t = UniteAbsences().Table();
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
            const Absence a = AbsenceCourante();
            jours[ConvertirPlaceEnDate(a.PlaceDebut)][a.Eleve].push_back(StockageNumeroRecordCourant(t));
        }
        for (const auto& [jour, parEleve] : jours) {
            std::map<uint32_t, EleveDuJour> v;
            int avec = 0, sans = 0;
            for (const auto& [e, absences] : parEleve) {
                EleveDuJour d;
                d.Eleve = e;
                d.Absences = absences;
                const Eleve x = *LireEnregistrement<Eleve>(e);
                d.Nom = x.Nom.Texte();
                if (const auto f = x.Responsables ? LireEnregistrement<Responsables>(x.Responsables) : std::nullopt)
                    for (const BlocResponsable& b : f->R)
                        if (b.DestinataireCourrier && b.Email.Longueur > 0 && b.AutorisationEmail && d.Email.empty()) d.Email = b.Email.Texte();
                (d.Email.empty() ? sans : avec) += 1;
                v[e] = d;
            }
            if (avec >= 2 && sans >= 2) {
                jourLancementPublipostage = jour;
                eleves = v;
                return;
            }
        }
        FAIL() << "no day of the demonstration base with two families to mail and two to print";
    }
    static uint32_t Modele(const std::string& libelle) {
        return TrouverLettreTypeParLibelle(libelle) ? NumeroCourant(UniteLettresTypes()) : 0;
    }
    static void CliquerPage(int page) {
        auto* o = static_cast<QTabWidget*>(OngletsVieScolaire());
        ASSERT_NE(o, nullptr);
        QTabBar* barre = o->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
    }
    static void Cliquer(QWidget* b) {
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    static QPoint CentreLigne(TVyxStringList* l, int ligne) {
        vcl::TRect r;
        l->RectangleCellule(0, l->FixedRows() + ligne - 1, r);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // The day's screen in mode 1, every event row's letter ticked with a click in its tick column.
    void CocherLeJour() {
        AujourdhuiPeriodes = AujourdhuiLancementPublipostage;
        DateDuJourPublipostage = 0;
        ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
        ASSERT_NO_FATAL_FAILURE(CliquerPage(kPagePublipostage));
        TFicheAffPublipostage* e = FichePublipostage();
        ASSERT_NE(e, nullptr);
        ASSERT_NO_FATAL_FAILURE(Cliquer(e->BtnAbsenceDuJour));
        ASSERT_EQ(ModePublipostage, 1);
        TVyxSortedStringList* L = e->Liste->ListePublipostage;
        const int n = L->LireNumeroColonne("ColSelectionne");
        ASSERT_GE(n, 0);
        std::set<uint32_t> vus;
        for (uint32_t p = 1; p <= PublipostageNombreLignes(); ++p) {
            ASSERT_TRUE(PublipostageAllerALaLigne(p));
            const uint32_t a = LignePublipostageCourante().Evenement;
            // the day's absences; its lateness, shown beside them, stay unticked
            if (!a || LignePublipostageCourante().Genre != kGenrePublipostageAbsence) continue;
            vus.insert(a);
            vcl::TRect r;
            L->RectangleCellule(L->LirePositionAfficheeColonne(n) - 1, int(p) + 1, r);
            QTest::mouseClick(L->Liste->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            essai_coquille::TournerJusquAOisivete();
            EXPECT_EQ(LireEnregistrement<Absence>(a)->Selection, 1) << "row " << p;
        }
        std::set<uint32_t> attendues;
        for (const auto& [_, d] : eleves) attendues.insert(d.Absences.begin(), d.Absences.end());
        EXPECT_EQ(vus, attendues) << "the rows are the day's absences";
        EXPECT_TRUE(e->BtnPublipostage->isEnabled());
    }
    // In the launch dialog: the red row of the rows without template double-clicked, the chooser's
    // row of that template clicked and validated.
    static void ChoisirModeleSansModele(TFicheLancementPublipostage* d, uint32_t modele) {
        int choix = 0;
        test::Repondeur<TFicheSelection> selection([&](TFicheSelection* s) {
            ++choix;
            TVyxStringList* l = s->ListeSelection->Liste;
            // "none", then the absence templates by label: "1er envoi-Absence" first
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreLigne(l, 2));
            QTest::mouseClick(s->BoutonValider, Qt::LeftButton, {}, s->BoutonValider->rect().center());
        });
        TVyxStringList* l = d->ListeModeleCourrier->Liste;
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, CentreLigne(l, 1));
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(choix, 1);
        EXPECT_EQ(LettreTypeParDefaut, modele);
    }
    int SuivisDe(uint32_t absence, uint32_t action) const {
        int n = 0;
        TTableStockage* t = UniteSuivis().Table();
        TPositionSauvee garde(t);
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
            n += SuiviCourant().Genre == 0 && SuiviCourant().Reference == absence && SuiviCourant().ActionEnvoi == action;
        return n;
    }
    size_t Evenements() const {
        size_t n = 0;
        for (const auto& [_, d] : eleves) n += d.Absences.size();
        return n;
    }
    static size_t Compter(const std::string& texte, const std::string& motif) {
        size_t n = 0;
        for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
        return n;
    }
};

// Without a printer: the message at opening, "Imprimer / Mailer", the second choice (mail what can
// be, print the rest), the PDF file chosen once. Two families mailed, the server refusing one of
// them: its address said, its absences still due; the others printed, one letter each in the PDF,
// their absences given their follow-ups. The base saved and reopened keeps it.
TEST_F(LancementPublipostageDemo, LeBureauMaileEtImprimeSansImprimante) {
    test::ImprimantesEssai aucune({}, "");
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_NO_FATAL_FAILURE(ChoisirJour());
    ASSERT_EQ(::essai::PoserCorpsLettresTypes(kOriginauxLivres), "");
    const uint32_t envoi = Modele("1er envoi-Absence");
    ASSERT_NE(envoi, 0u);
    std::vector<const EleveDuJour*> mailes, imprimes;
    for (const auto& [_, d] : eleves) (d.Email.empty() ? imprimes : mailes).push_back(&d);
    const EleveDuJour& refuse = *mailes.front();
    ::essai::EcouteurSmtp ecouteur(("refuse=" + refuse.Email).c_str());
    ASSERT_GT(ecouteur.port, 0);
    ::essai::ReglerCourrierLocal(ecouteur.port);
    const std::string pdf = dossier.filePath("absences.pdf").toStdString();

    ASSERT_NO_FATAL_FAILURE(CocherLeJour());
    test::SauverImage(f, "publipostage-jour-coche-utilisateur-vie-scolaire");
    messages.clear();
    int dialogues = 0, choix = 0, fichiers = 0;
    test::Repondeur<TFicheLancementPublipostage> lancement([&](TFicheLancementPublipostage* d) {
        ++dialogues;
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnPublipostageAucuneImprimante")}) << "said at opening";
        EXPECT_EQ(d->Caption(), " " + TraduireCle("EcnPublipostagePublipostageDesAbsencesEtRetards"));
        EXPECT_FALSE(d->BtnImprimer->isEnabled()) << "no printer";
        EXPECT_FALSE(d->BtnApercu->isEnabled()) << "no template yet";
        ChoisirModeleSansModele(d, envoi);
        test::SauverImage(d, "lancement-publipostage-dialogue-utilisateur-vie-scolaire");
        test::Repondeur<TFicheDialoguePublipostage> mode([&](TFicheDialoguePublipostage* c) {
            ++choix;
            QTest::mouseClick(c->Choix1, Qt::LeftButton, {}, QPoint(8, c->Choix1->height() / 2));
            QTest::mouseClick(c->ButtonImprimer, Qt::LeftButton);
        });
        test::Repondeur<QFileDialog> fichier([&](QFileDialog* q) {
            ++fichiers;
            test::ChoisirFichier(q, QString::fromStdString(pdf));
        });
        QTest::mouseClick(d->BtnImprimerMailer, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    });
    ASSERT_NO_FATAL_FAILURE(Cliquer(FichePublipostage()->BtnPublipostage));
    ASSERT_EQ(dialogues, 1);
    // the rows written about selected, the refused family's left out
    EXPECT_EQ(FichePublipostage()->Liste->LignesSelectionnees().size(), Evenements() - refuse.Absences.size());
    EXPECT_EQ(choix, 1);
    EXPECT_EQ(fichiers, 1) << "one file for the run";
    EXPECT_EQ(ChoixPublipostageImprimer, 0);
    test::SauverImage(f, "publipostage-apres-lancement-utilisateur-vie-scolaire");

    // the refused mail said with its address, and its letter named at the end
    const std::string vus = essai_coquille::MessagesVus(messages);
    EXPECT_NE(vus.find(TraduireCle("EcnCtrlsEmailPasEnvoyeA") + " " + refuse.Email), std::string::npos) << vus;
    EXPECT_NE(vus.find(TraduireCle("EcnLancementPublipostageNonParvenu")), std::string::npos) << vus;
    // the mails the server took: one per family, about its pupil
    const QJsonArray recus = ecouteur.Recus();
    ASSERT_EQ(recus.size(), qsizetype(mailes.size() - 1));
    for (const EleveDuJour* d : mailes) {
        if (d == &refuse) continue;
        int pour = 0;
        for (const auto& r : recus)
            if (r.toObject()["rcpt"].toArray().size() == 1 && r.toObject()["a"].toString().contains(QString::fromStdString(d->Email)))
                pour += r.toObject()["html"].toString().contains(win::ToQString(d->Nom)) &&
                        r.toObject()["html"].toString().contains(QDate(1899, 12, 30).addDays(qint64(jourLancementPublipostage)).toString("dd/MM/yyyy"));
        EXPECT_EQ(pour, 1) << d->Nom;
    }
    // the families without an address: one letter each in the PDF, naming the pupil
    const std::string texte = test::Poppler("pdftotext", {QString::fromStdString(pdf), "-"});
    const std::string date = QDate(1899, 12, 30).addDays(qint64(jourLancementPublipostage)).toString("dd/MM/yyyy").toStdString();
    EXPECT_EQ(Compter(texte, "Objet : absences de "), imprimes.size()) << texte;
    EXPECT_GE(Compter(texte, "du " + date), imprimes.size()) << "each letter lists the day's absence\n" << texte;
    for (const EleveDuJour* d : imprimes) EXPECT_EQ(Compter(texte, " " + d->Nom + ", classe"), 1u) << d->Nom << "\n" << texte;
    for (const EleveDuJour* d : mailes) EXPECT_EQ(Compter(texte, d->Nom), 0u) << d->Nom << " is mailed, not printed";
    const std::string info = test::Poppler("pdfinfo", {QString::fromStdString(pdf)});
    const int pages = std::atoi(test::ChampPdfinfo(info, "Pages").c_str());
    EXPECT_GE(pages, int(imprimes.size()));

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    for (const auto& [_, d] : eleves)
        for (const uint32_t a : d.Absences) {
            const Absence r = *LireEnregistrement<Absence>(a);
            if (&d == &refuse) {
                EXPECT_EQ(r.Selection, 1) << d.Nom << ": the refused mail leaves it due";
                EXPECT_EQ(SuivisDe(a, ActionDeSuiviMail()) + SuivisDe(a, ActionDeSuiviCourrier()), 0) << d.Nom;
            } else {
                EXPECT_EQ(r.Selection, 0) << d.Nom;
                EXPECT_EQ(SuivisDe(a, d.Email.empty() ? ActionDeSuiviCourrier() : ActionDeSuiviMail()), 1) << d.Nom;
            }
        }
    // the follow-ups shown by the day's rows of the screen, reopened: one for each row but the
    // refused family's, still ticked
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPage(kPagePublipostage));
    ASSERT_NE(FichePublipostage(), nullptr);
    ASSERT_EQ(ModePublipostage, 1);
    int lignes = 0;
    for (uint32_t p = 1; PublipostageAllerALaLigne(p); ++p) {
        const TLignePublipostage l = LignePublipostageCourante();
        if (!l.Evenement || l.Genre != kGenrePublipostageAbsence) continue;
        ++lignes;
        const bool due = eleves[NumeroALaPosition(UniteEleves(), l.Eleve, 2)].Eleve == refuse.Eleve;
        EXPECT_EQ(l.NombreSuivis, due ? 0u : 1u) << "row " << p;
        EXPECT_EQ(l.CourrierAEnvoyer, due ? 1 : 0) << "row " << p;
    }
    EXPECT_EQ(lignes, int(Evenements()));
    test::SauverImage(f, "publipostage-rouvert-utilisateur-vie-scolaire");
}

// The tool bar's "Publipostage" while the screen is shown opens the same launch over its ticked rows,
// under the menu's title; "Fermer" launches nothing and the ticks stay.
TEST_F(LancementPublipostageDemo, LaBarreOuvreLeLancementDeLEcran) {
    test::ImprimantesEssai aucune({}, "");
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_NO_FATAL_FAILURE(ChoisirJour());
    ASSERT_NO_FATAL_FAILURE(CocherLeJour());
    int dialogues = 0;
    test::Repondeur<TFicheLancementPublipostage> lancement([&](TFicheLancementPublipostage* d) {
        ++dialogues;
        EXPECT_EQ(d->Caption(), " " + TraduireCle("EcnPublipostagePublipostageAbsencesEtRetards"));
        EXPECT_FALSE(d->PourMaitresDeStage);
        QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
    });
    QWidget* bouton = FicheMenus()->BarreOutils->widgetForAction(FicheMenus()->Action("BtnPublipostage"));
    ASSERT_NE(bouton, nullptr);
    ASSERT_TRUE(bouton->isVisible() && bouton->isEnabled());
    QTest::mouseClick(bouton, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(dialogues, 1);
    for (const auto& [_, d] : eleves)
        for (const uint32_t a : d.Absences) EXPECT_EQ(LireEnregistrement<Absence>(a)->Selection, 1) << d.Nom;
}

// On the school's printer, a private print service: "Imprimer" prints every family's letter, those
// with an address included, in one job read back from the queue.
TEST_F(LancementPublipostageDemo, LeBureauImprimeSurLaFile) {
    ::essai::ServiceImpressionEssai cups;
    if (!cups.Installe()) GTEST_SKIP() << cups.Raison();
    ASSERT_TRUE(cups.Pret()) << cups.Raison();
    ::essai::GardeCrochet<OperationsImprimantesSysteme> systeme(SystemeImprimante);
    ReinitialiserSystemeImprimante();
    LibererVyxPrinter();
    ASSERT_NO_FATAL_FAILURE(OuvrirVieScolaire());
    ASSERT_NO_FATAL_FAILURE(ChoisirJour());
    ASSERT_EQ(::essai::PoserCorpsLettresTypes(kOriginauxLivres), "");
    const uint32_t envoi = Modele("1er envoi-Absence");
    ASSERT_NO_FATAL_FAILURE(CocherLeJour());
    messages.clear();
    std::string imprimante;
    test::Repondeur<TFicheLancementPublipostage> lancement([&](TFicheLancementPublipostage* d) {
        imprimante = d->LabelNomImprimante->text().toStdString();
        EXPECT_TRUE(d->BtnPdf->isHidden()) << "a printer is there";
        ChoisirModeleSansModele(d, envoi);
        test::SauverImage(d, "lancement-publipostage-imprimante-utilisateur-vie-scolaire");
        QTest::mouseClick(d->BtnImprimer, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(Cliquer(FichePublipostage()->BtnPublipostage));
    EXPECT_NE(imprimante.find(cups.File()), std::string::npos) << imprimante;
    EXPECT_TRUE(messages.empty()) << essai_coquille::MessagesVus(messages);
    const std::string travail = cups.AttendreTravail();
    ASSERT_FALSE(travail.empty()) << cups.Journal().toStdString();
    const std::string texte = test::Poppler("pdftotext", {QString::fromStdString(travail), "-"});
    for (const auto& [_, d] : eleves) EXPECT_GE(Compter(texte, d.Nom), 1u) << d.Nom << " in the one job\n" << texte;
    for (const auto& [_, d] : eleves)
        for (const uint32_t a : d.Absences) EXPECT_EQ(SuivisDe(a, ActionDeSuiviCourrier()), 1) << d.Nom;
    LibererVyxPrinter();
}

} // namespace
} // namespace tvl
