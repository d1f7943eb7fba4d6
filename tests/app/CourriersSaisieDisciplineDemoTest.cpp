// The letters of the discipline entry windows in the real program on the demonstration base, for a
// discipline officer made by the supervisor with the punishments (or sanctions) and their letters:
// a detention entered for a pupil, its letter template chosen in the window's letters section, the
// letter launched from there, mailed to the family's address on a local SMTP listener and printed
// on the school's printer, a private print service; the detention marked "letter sent", its template
// no longer chosen; the letter then found among the letters sent of the communication tab, reprinted
// from its archive and deleted. On the sanctions of a pupil, the edit menu's mail-merge command asks
// for the template first, then opens the letters' window. The base saved and opened again keeps it.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "../print/ImpressionEssai.h"
#include "Boucle.h"
#include "EnvoisDemoEssai.h"
#include "GardeCrochet.h"
#include "MenusEssai.h"
#include "OriginauxEssai.h"
#include "PunitionsEssai.h"
#include "SanctionsEssai.h"
#include "PagesEnvoisEssai.h"
#include "SectionEnvoisEssai.h"
#include "ServiceImpressionEssai.h"
#include "communication/DialoguePublipostage.h"
#include "communication/EcouteurSmtp.h"
#include "communication/archive/ConteneurCommunication.h"
#include "communication/archive/EcnAffArchiveCourrier.h"
#include "communication/discipline/FicheLancementPublipostagePunition.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/FichiersCourrier.h"
#include "dialogs/EtatVieScolaire.h"
#include "dialogs/GenresSelection.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/device/VyxPrinter.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/AffSaisiePunition.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/AffSaisieSanction.h"
#include "schoollife/discipline/FicheSaisiePunition.h"
#include "schoollife/discipline/FicheSaisieSanction.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "schoollife/discipline/ListePunitionsProgrammees.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl::essai_demo {
namespace {

const QString kOriginauxCourriersSaisie = QStringLiteral(TVL_BINARY_DIR "/Originaux/");
constexpr ::essai::CompteEssai kBureauCourriersSaisie{"BUR", "BUREAU"};

class CourriersSaisieDisciplineDemo : public SanctionsSurDemo {
public:
    ::essai::OriginauxEssai originaux_;
    ::essai::GardeCrochet<bool> imprimerTout_{ImprimerToutDiscipline}, envoyer_{EnvoyerEmailDiscipline};

    void TearDown() override {
        ::essai::EffacerReglagesCourrier();
        SanctionsSurDemo::TearDown();
    }
    // The pupil's sent letter, 0 when none: record numbers change with a reopening.
    static uint32_t CourrierDe(uint32_t eleve) {
        uint32_t trouve = 0;
        ParcourirNumeros(UniteCourriersEnvoyes().Table(), [&] {
            const CourrierEnvoye& c = CourrierEnvoyeCourant();
            if (c.Genre == 0 && c.Destinataire == eleve) trouve = NumeroCourant(UniteCourriersEnvoyes());
            return trouve != 0;
        });
        return trouve;
    }
    std::optional<::essai::EcouteurSmtp> ecouteur;
    static inline const std::vector<Droit> kDroitsLettresPunitions{Droit::SBAutoriserAccesPunition, Droit::SBPermettreSaisiePunition,
                                                                   Droit::SBAutoriserPublipostagePunition};
    static inline const std::vector<Droit> kDroitsLettresSanctions{Droit::SBAutoriserAccesSanction, Droit::SBPermettreSaisieSanction,
                                                                   Droit::SBAutoriserPublipostageSanction};
    // The office user with those rights (and the others given) in the window, the templates' files
    // in place.
    void OuvrirBureau(std::vector<Droit> droits, const std::vector<Droit>& autres = {}) {
        droits.insert(droits.end(), autres.begin(), autres.end());
        ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits(droits, 1400, 850));
        PreparerParametres();
        ASSERT_EQ(::essai::PoserCorpsLettresTypes(kOriginauxCourriersSaisie), "");
    }
    // The pupil's family taking e-mail at that address, the mail going to a local listener.
    void Ecouter(uint32_t eleve, const std::string& email) {
        ASSERT_NO_FATAL_FAILURE(FamilleCourrier(eleve, email));
        ecouteur.emplace("");
        ASSERT_GT(ecouteur->port, 0);
        ::essai::ReglerCourrierLocal(ecouteur->port);
    }
    // The section of the punishment window once the letter left: said, its template locked.
    static void LettrePartieDansLaSection() {
        TSectionEnvoisSaisie* section = SectionDe(FicheSaisiePunition());
        ASSERT_NE(section, nullptr);
        EXPECT_TRUE(FicheSaisiePunition()->PanelPublipostage->isVisible());
        EXPECT_EQ(section->LabelCourrierEnvoye->text(), TexteSaisieDiscipline("EcnSaisiePunitionCourrierEnvoyeLe"));
        EXPECT_FALSE(section->ImageCourrierEnvoye->isHidden());
        EXPECT_FALSE(section->VyxPanelCourrierType->isEnabled()) << "its template no longer changes";
    }
    // The letters' options dialog answered with that choice (0 print all and mail, 1 mail those
    // who take it and print the others).
    static void Options(TFicheDialoguePublipostage* c, int choix) {
        QRadioButton* b = choix == 0 ? c->Choix0 : c->Choix1;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        QTest::mouseClick(c->ButtonImprimer, Qt::LeftButton);
    }
};

TEST_F(CourriersSaisieDisciplineDemo, RetenueSaisieSaLettreChoisieMaileeEtImprimeeDepuisLaFenetreDeSaisie) {
    ::essai::ServiceImpressionEssai cups;
    if (!cups.Installe()) GTEST_SKIP() << cups.Raison();
    ASSERT_TRUE(cups.Pret()) << cups.Raison();
    ::essai::GardeCrochet<OperationsImprimantesSysteme> systeme(SystemeImprimante);
    ReinitialiserSystemeImprimante();
    LibererVyxPrinter();
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau(kDroitsLettresPunitions, {Droit::SBAccesCourrierResponsable}));
    const uint32_t modele = essai_demo::LettreTypeDeCategorie(4);
    ASSERT_NE(modele, 0u) << "a detention template with its file";
    const std::string libelle = LireEnregistrement<LettreType>(modele)->Libelle.Texte();

    ASSERT_TRUE(CliquerOnglet(kOngletSanctions));
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueSaisiePunitions));
    TFicheAffSaisiePunition* v = FicheAffSaisiePunition();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(ChoisirEleves("6A", 1).size(), 1u);
    const uint32_t eleve = ElevesCourants().front();
    const std::string nom = LireEnregistrement<Eleve>(eleve)->Nom.Texte();
    ASSERT_NO_FATAL_FAILURE(Ecouter(eleve, "famille.saisie@example.org"));

    ASSERT_TRUE(CreerPunitionParLaLigneDeCreation(kGenrePunitionRetenue));
    const std::vector<uint32_t> choisies = v->PunitionsDesLignesSelectionnees();
    ASSERT_EQ(choisies.size(), 1u);
    const uint32_t p = choisies.front();
    TSectionEnvoisSaisie* section = SectionDe(FicheSaisiePunition());
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(section->VyxPanelCourrierType->isEnabled());
    ASSERT_TRUE(section->SpeedButtonPublipostage->isEnabled());

    // the template chosen by a double click on its box: the detentions' templates offered
    EXPECT_EQ(ChoisirModeleDansLaSection(section->VyxPanelCourrierType, modele), 1);
    EXPECT_EQ(LireEnregistrement<Punition>(p)->LettreType, modele);
    EXPECT_EQ(section->VyxPanelCourrierType->text().toStdString(), libelle);
    test::SauverImage(FicheSaisiePunition()->PanelFondSaisie, "saisie-punition-lettre-choisie-bureau-publipostage-punitions");

    // the letter launched from the section: printed for everybody and mailed to the family
    messages.clear();
    int fenetres = 0, options = 0;
    {
        test::Repondeur<TFicheLancementPublipostagePunition> lancement([&](TFicheLancementPublipostagePunition* l) {
            ++fenetres;
            EXPECT_EQ(l->Caption(), " " + TraduireCle("EcnMenusPublipostagePunitions"));
            EXPECT_FALSE(l->PanelChoixLettreType->isVisibleTo(l)) << "on the pupils' punishments the records' own templates serve";
            EXPECT_EQ(l->EnregistrementsPublipostage, std::vector<uint32_t>{p});
            EXPECT_TRUE(l->BtnImprimer->isEnabled());
            test::SauverImage(l, "saisie-punition-lancement-lettre-bureau-publipostage-punitions");
            test::Repondeur<TFicheDialoguePublipostage> mode([&](TFicheDialoguePublipostage* c) {
                ++options;
                Options(c, 0);
            });
            QTest::mouseClick(l->BtnImprimerMailer, Qt::LeftButton);
            essai_coquille::TournerJusquAOisivete();
        });
        CliquerDansLaSection(section->SpeedButtonPublipostage);
    }
    ASSERT_EQ(fenetres, 1);
    EXPECT_EQ(options, 1);
    const QJsonArray recus = ecouteur->Recus();
    ASSERT_EQ(recus.size(), 1) << essai_coquille::MessagesVus(messages) << ecouteur->Erreurs().toStdString();
    EXPECT_TRUE(recus[0].toObject()["a"].toString().contains("famille.saisie@example.org"));
    EXPECT_TRUE(recus[0].toObject()["html"].toString().contains(QString::fromStdString(nom))) << "the pupil's letter";
    const std::string travail = cups.AttendreTravail();
    ASSERT_FALSE(travail.empty()) << cups.Journal().toStdString();
    const std::string texte = test::Poppler("pdftotext", {QString::fromStdString(travail), "-"});
    EXPECT_NE(texte.find(nom), std::string::npos) << texte;

    // marked, the section and the row saying so, the template kept
    ASSERT_NO_FATAL_FAILURE(LettrePartieDansLaSection());
    section = SectionDe(FicheSaisiePunition());
    ASSERT_TRUE(LignePunitionDe(p).has_value());
    EXPECT_EQ(LignePunitionDe(p)->CourrierEnvoye, 1) << "the list's row redrawn";
    test::SauverImage(FicheSaisiePunition()->PanelFondSaisie, "saisie-punition-lettre-envoyee-bureau-publipostage-punitions");
    section->VyxPanelCourrierType->setEnabled(true);
    EXPECT_EQ(ChoisirModeleDansLaSection(section->VyxPanelCourrierType, modele), 0) << "a sent letter keeps its template";

    EXPECT_EQ(LireEnregistrement<Punition>(p)->CourrierEnvoye, 1);
    EXPECT_EQ(LireEnregistrement<Punition>(p)->LettreType, modele);
    EXPECT_EQ(VoiesCourriers(eleve), std::vector<uint8_t>{kVoiePapierEtCourriel}) << "one letter recorded, printed and mailed";

    // found among the letters sent, on the communication tab: its archive shown beside the list
    const uint32_t courrier = CourrierDe(eleve);
    ASSERT_NE(courrier, 0u);
    const std::string fichier = RepertoireArchive() + LireEnregistrement<CourrierEnvoye>(courrier)->NomFichier.Texte();
    ASSERT_TRUE(QFile::exists(win::ToQString(fichier))) << fichier;
    // the letter bears the clock's day, the fixture's punishments a day of the demonstration's
    // year: the period shown taken to the letter's day
    ::essai::GardeCrochet<double> debut(VieScolaire.DateDebut), fin(VieScolaire.DateFin);
    VieScolaire.DateDebut = std::floor(LireEnregistrement<CourrierEnvoye>(courrier)->Date);
    VieScolaire.DateFin = VieScolaire.DateDebut;
    ASSERT_NO_FATAL_FAILURE(OuvrirPageCommunicationALaSouris(*this, kPageCommunicationCourriersEnvoyes));
    ASSERT_TRUE(ArchiveCourrierAffichee());
    ASSERT_EQ(GroupeArchiveCourant, kGroupeArchiveEleves);
    QTest::mouseClick(ControlesEcranArchiveCourrier().BtnStat[0], Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    const auto rangee = [&]() -> int {
        const std::vector<LigneArchiveCourrier> lignes = LignesVisiblesArchive();
        for (size_t i = 0; i < lignes.size(); ++i)
            if (lignes[i].EstCourrier && lignes[i].Source == kSourceCourrierEnvoyeArchive && lignes[i].NumeroSource == courrier)
                return int(i) + ControlesEcranArchiveCourrier().ListeArchive->Liste->FixedRows();
        return -1;
    };
    ASSERT_GE(rangee(), 0) << "the detention's letter listed; period " << LibellePeriodeArchive();
    ASSERT_NO_FATAL_FAILURE(CliquerRangee(ControlesEcranArchiveCourrier().ListeArchive->Liste, rangee()));
    const LigneArchiveCourrier ligne = LignesSelectionneesArchive().at(0);
    EXPECT_EQ(TexteColonneArchive(ligne, "ColArcLibelleModele"), libelle);
    EXPECT_EQ(ligne.Voie, kVoiePapierEtCourriel);
    EXPECT_EQ(TexteColonneArchive(ligne, "ColArcVoie"), TraduireCle(CleVoieArchive(kVoiePapierEtCourriel)));
    TEditeurPageCourrier* archive = ControlesEcranArchiveCourrier().WPRichText1;
    ASSERT_TRUE(archive->isVisible());
    EXPECT_NE(archive->toPlainText().indexOf(QString::fromStdString(nom)), -1) << archive->toPlainText().toStdString();
    test::SauverImage(f, "saisie-punition-lettre-archivee-bureau-publipostage-punitions");

    // reprinted as it was archived: the pupil's letter on the queue again, nothing recorded again
    ASSERT_TRUE(QFile::remove(cups.Sortie()));
    const uint32_t envoyes = CourriersEnvoyesNombre();
    QTest::mouseClick(ControlesEcranArchiveCourrier().BtnReImprimer, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    const std::string reimpression = cups.AttendreTravail();
    ASSERT_FALSE(reimpression.empty()) << cups.Journal().toStdString() << essai_coquille::MessagesVus(messages);
    const std::string relu = test::Poppler("pdftotext", {QString::fromStdString(reimpression), "-"});
    EXPECT_NE(relu.find(nom), std::string::npos) << relu;
    EXPECT_EQ(CourriersEnvoyesNombre(), envoyes);

    // deleted after the question: its record and its file gone, the detention still "letter sent"
    ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(texte);
        if (boutons & mbOui) return int(vcl::mrYes);
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
    };
    messages.clear();
    QTest::mouseClick(ControlesEcranArchiveCourrier().BtnSupprimer, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_NE(std::find(messages.begin(), messages.end(), TraduireCle("EcnAffArchiveCourrierSupprimerArchivesSelectionnees")), messages.end())
        << essai_coquille::MessagesVus(messages);
    EXPECT_FALSE(LireEnregistrement<CourrierEnvoye>(courrier));
    EXPECT_FALSE(QFile::exists(win::ToQString(fichier)));
    EXPECT_EQ(rangee(), -1);
    test::SauverImage(f, "saisie-punition-lettre-supprimee-bureau-publipostage-punitions");

    const auto verifier = [&] {
        EXPECT_EQ(LireEnregistrement<Punition>(p)->CourrierEnvoye, 1);
        EXPECT_EQ(LireEnregistrement<Punition>(p)->LettreType, modele);
        EXPECT_EQ(CourrierDe(eleve), 0u) << "the letter deleted from the archive";
        EXPECT_FALSE(QFile::exists(win::ToQString(fichier)));
    };
    verifier();
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(kBureauCourriersSaisie));
    verifier();
    LibererVyxPrinter();
}

// On the sanctions of a pupil, a blame without letter template: the edit menu's mail-merge command
// tells to choose a template and opens the sanctions' templates; once one is shown, the command
// opens the letters' window with the sanctions' title. The section's button then mails the letter
// to the family (no printer needed), the blame is marked, and the base opened again keeps it.
TEST_F(CourriersSaisieDisciplineDemo, BlameSaLettreDemandeeParLaCommandeDuMenuPuisMaileeDepuisLaSection) {
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau(kDroitsLettresSanctions));
    PreparerSanctions();
    const uint32_t modele = essai_demo::LettreTypeDeCategorie(9);
    ASSERT_NE(modele, 0u) << "a sanctions' template with its file";
    ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranSaisieSanctions));
    ASSERT_EQ(ChoisirElevesSanctions("6A", 1).size(), 1u);
    const uint32_t eleve = ElevesCourants().front();
    ASSERT_NO_FATAL_FAILURE(Ecouter(eleve, "famille.blame@example.org"));
    const uint32_t blame = NatureDeGenre(kSanctionBlame);
    ASSERT_NE(blame, 0u);
    const uint32_t s = SanctionParLaLigneDeCreation(blame);
    ASSERT_NE(s, 0u);
    ASSERT_TRUE(SurEnregistrement(UniteSanctions(), s, [] { return SanctionModifierLettreType(0); }));
    TSectionEnvoisSaisie* section = SectionDe(FicheSaisieSanction());
    ASSERT_NE(section, nullptr);
    section->Actualiser();
    ASSERT_TRUE(section->VyxPanelCourrierType->text().isEmpty());

    // the menu's command: the message, then the templates of the sanctions' category
    messages.clear();
    int choix = 0, fenetres = 0;
    {
        test::Repondeur<TFicheSelection> selection([&](TFicheSelection* d) {
            ++choix;
            ChoisirDansLaSelection(d, modele);
        });
        test::Repondeur<TFicheLancementPublipostagePunition> lancement([&](TFicheLancementPublipostagePunition* l) {
            ++fenetres;
            l->SetModalResult(vcl::mrCancel);
        });
        ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "BtnPublipostage"));
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), TraduireCle("EcnSaisiePunitionSelectionnezUneLettreType"));
    EXPECT_EQ(choix, 1);
    EXPECT_EQ(fenetres, 0) << "the template first";
    EXPECT_EQ(LireEnregistrement<Sanction>(s)->LettreType, modele);
    section = SectionDe(FicheSaisieSanction());
    ASSERT_NE(section, nullptr);
    EXPECT_FALSE(section->VyxPanelCourrierType->text().isEmpty());

    // a template shown: the command opens the letters' window itself, closed without a letter
    std::string titre;
    {
        test::Repondeur<TFicheLancementPublipostagePunition> lancement([&](TFicheLancementPublipostagePunition* l) {
            ++fenetres;
            titre = l->Caption();
            QTest::mouseClick(l->BtnFermer, Qt::LeftButton);
        });
        ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "BtnPublipostage"));
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(fenetres, 1);
    EXPECT_EQ(titre, " " + TraduireCle("EcnMenusPublipostageSanctions"));
    EXPECT_EQ(LireEnregistrement<Sanction>(s)->CourrierEnvoye, 0) << "closed: nothing sent";
    EXPECT_TRUE(ecouteur->Recus().isEmpty());

    // the section's button: mailed to the family who takes e-mail
    section = SectionDe(FicheSaisieSanction());
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(section->SpeedButtonPublipostage->isEnabled());
    {
        test::Repondeur<TFicheLancementPublipostagePunition> lancement([&](TFicheLancementPublipostagePunition* l) {
            ++fenetres;
            EXPECT_EQ(l->Caption(), " " + TraduireCle("EcnMenusPublipostageSanctions"));
            test::Repondeur<TFicheDialoguePublipostage> mode([&](TFicheDialoguePublipostage* c) {
                EXPECT_EQ(c->Caption(), TraduireCle("EcnPublipostageSanctionTitre"));
                Options(c, 1);
            });
            QTest::mouseClick(l->BtnImprimerMailer, Qt::LeftButton);
            essai_coquille::TournerJusquAOisivete();
        });
        CliquerDansLaSection(section->SpeedButtonPublipostage);
    }
    EXPECT_EQ(fenetres, 2);
    const QJsonArray recus = ecouteur->Recus();
    ASSERT_EQ(recus.size(), 1) << essai_coquille::MessagesVus(messages) << ecouteur->Erreurs().toStdString();
    EXPECT_TRUE(recus[0].toObject()["a"].toString().contains("famille.blame@example.org"));
    section = SectionDe(FicheSaisieSanction());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->LabelCourrierEnvoye->text(), TexteSaisieDiscipline("EcnSaisiePunitionCourrierEnvoyeLe"));
    EXPECT_FALSE(section->VyxPanelCourrierType->isEnabled());
    ASSERT_TRUE(LigneSanctionDe(s).has_value());
    EXPECT_EQ(LigneSanctionDe(s)->CourrierEnvoye, 1) << "the screen's row redrawn";
    test::SauverImage(FicheSaisieSanction()->PanelFondSaisie, "saisie-sanction-lettre-mailee-bureau-publipostage-sanctions");
    const auto verifier = [&] {
        EXPECT_EQ(LireEnregistrement<Sanction>(s)->CourrierEnvoye, 1);
        EXPECT_EQ(LireEnregistrement<Sanction>(s)->LettreType, modele);
        EXPECT_EQ(VoiesCourriers(eleve), std::vector<uint8_t>{kVoieCourriel});
    };
    verifier();
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(kBureauCourriersSaisie));
    verifier();
}

// On the punishments of a pupil, a detention with its template shown: the edit menu's mail-merge
// command opens the letters' window over it, the letter is mailed, and the pupils' screen keeps the
// detention chosen, the window's section saying the letter left.
TEST_F(CourriersSaisieDisciplineDemo, RetenueMaileeParLaCommandeDuMenuResteChoisie) {
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau(kDroitsLettresPunitions));
    const uint32_t modele = essai_demo::LettreTypeDeCategorie(4);
    ASSERT_NE(modele, 0u);
    ASSERT_TRUE(CliquerOnglet(kOngletSanctions));
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueSaisiePunitions));
    TFicheAffSaisiePunition* v = FicheAffSaisiePunition();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(ChoisirEleves("6A", 1).size(), 1u);
    const uint32_t eleve = ElevesCourants().front();
    ASSERT_NO_FATAL_FAILURE(Ecouter(eleve, "famille.menu@example.org"));
    ASSERT_TRUE(CreerPunitionParLaLigneDeCreation(kGenrePunitionRetenue));
    ASSERT_EQ(v->PunitionsDesLignesSelectionnees().size(), 1u);
    const uint32_t p = v->PunitionsDesLignesSelectionnees().front();
    TSectionEnvoisSaisie* section = SectionDe(FicheSaisiePunition());
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(ChoisirModeleDansLaSection(section->VyxPanelCourrierType, modele), 1);

    messages.clear();
    int fenetres = 0;
    {
        test::Repondeur<TFicheLancementPublipostagePunition> lancement([&](TFicheLancementPublipostagePunition* l) {
            ++fenetres;
            EXPECT_EQ(l->Caption(), " " + TraduireCle("EcnMenusPublipostagePunitions"));
            EXPECT_EQ(l->EnregistrementsPublipostage, std::vector<uint32_t>{p});
            test::Repondeur<TFicheDialoguePublipostage> mode([&](TFicheDialoguePublipostage* c) { Options(c, 1); });
            QTest::mouseClick(l->BtnImprimerMailer, Qt::LeftButton);
            essai_coquille::TournerJusquAOisivete();
        });
        ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "BtnPublipostage"));
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_EQ(fenetres, 1);
    const QJsonArray recus = ecouteur->Recus();
    ASSERT_EQ(recus.size(), 1) << essai_coquille::MessagesVus(messages) << ecouteur->Erreurs().toStdString();
    EXPECT_EQ(LireEnregistrement<Punition>(p)->CourrierEnvoye, 1);
    EXPECT_EQ(v->PunitionsDesLignesSelectionnees(), std::vector<uint32_t>{p}) << "the detention still chosen";
    ASSERT_NO_FATAL_FAILURE(LettrePartieDansLaSection());
    test::SauverImage(FicheSaisiePunition()->PanelFondSaisie, "saisie-punition-lettre-par-le-menu-bureau-publipostage-punitions");
}

// The entry window docked beside the punishment list, a detention chosen with its template: the
// section's letter button mails it; the list rebuilt after the run keeps the detention chosen and
// the window's section says the letter left.
TEST_F(CourriersSaisieDisciplineDemo, RetenueDeLaListeMaileeResteChoisie) {
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau(kDroitsLettresPunitions));
    const uint32_t modele = essai_demo::LettreTypeDeCategorie(4);
    ASSERT_NE(modele, 0u);
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_FALSE(eleves.empty());
    ASSERT_NO_FATAL_FAILURE(Ecouter(eleves[0], "famille.liste@example.org"));
    const uint32_t p = Creer(eleves[0], kGenrePunitionRetenue, ObjetComportement(1));
    ASSERT_TRUE(SurEnregistrement(UnitePunitions(), p, [&] { return PunitionModifierLettreType(modele); }));
    ASSERT_TRUE(CliquerOnglet(kOngletSanctions));
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListe({p}));
    TFicheAffListePunition* v = FicheAffListePunition();
    if (!v->BtnAfficherInterfaceSaisie->Down()) {
        ASSERT_NO_FATAL_FAILURE(Cliquer(v->BtnAfficherInterfaceSaisie));
    }
    TSectionEnvoisSaisie* section = SectionDe(FicheSaisiePunition());
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(FicheSaisiePunition()->DepuisListe());
    ASSERT_EQ(section->LettreTypeCommune, modele);
    ASSERT_TRUE(section->SpeedButtonPublipostage->isEnabled());
    messages.clear();
    int fenetres = 0;
    {
        test::Repondeur<TFicheLancementPublipostagePunition> lancement([&](TFicheLancementPublipostagePunition* l) {
            ++fenetres;
            EXPECT_EQ(l->EnregistrementsPublipostage, std::vector<uint32_t>{p});
            test::Repondeur<TFicheDialoguePublipostage> mode([&](TFicheDialoguePublipostage* c) { Options(c, 1); });
            QTest::mouseClick(l->BtnImprimerMailer, Qt::LeftButton);
            essai_coquille::TournerJusquAOisivete();
        });
        CliquerDansLaSection(section->SpeedButtonPublipostage);
    }
    ASSERT_EQ(fenetres, 1);
    ASSERT_EQ(ecouteur->Recus().size(), 1) << essai_coquille::MessagesVus(messages) << ecouteur->Erreurs().toStdString();
    EXPECT_EQ(LireEnregistrement<Punition>(p)->CourrierEnvoye, 1);
    LongSet choisies{};
    LongSetInitialiser(choisies);
    PunitionsSelectionneesListe(choisies);
    EXPECT_EQ(std::vector<uint32_t>(choisies.Valeurs, choisies.Valeurs + choisies.Nombre), std::vector<uint32_t>{p}) << "still chosen";
    LongSetLiberer(choisies);
    ASSERT_NO_FATAL_FAILURE(LettrePartieDansLaSection());
    test::SauverImage(f, "saisie-punition-liste-lettre-mailee-bureau-publipostage-punitions");
}

// The program started in consultation: a pupil's detention with its template shows its letters
// section, but its template can be neither chosen nor its letter launched; a double click reaching
// the box opens nothing.
TEST_F(CourriersSaisieDisciplineDemo, EnConsultationLaSectionNeChangeRien) {
    // the detention and its template entered and saved by the office user, who comes back in consultation
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau(kDroitsLettresPunitions));
    const uint32_t modele = essai_demo::LettreTypeDeCategorie(4);
    ASSERT_NE(modele, 0u);
    ASSERT_TRUE(CliquerOnglet(kOngletSanctions));
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueSaisiePunitions));
    const std::vector<uint32_t> eleves = ChoisirEleves("6A", 1);
    ASSERT_EQ(eleves.size(), 1u);
    const uint32_t p = Creer(eleves[0], kGenrePunitionRetenue, ObjetComportement(1));
    ASSERT_TRUE(SurEnregistrement(UnitePunitions(), p, [&] { return PunitionModifierLettreType(modele); }));
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(connexion_->Connecter(kBureauCourriersSaisie, [] { return ConnecterEtChoisirModeAcces({"/consultation"}); }));
    ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_FALSE(ModeAccesEnModification());

    ASSERT_TRUE(CliquerOnglet(kOngletSanctions));
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueSaisiePunitions));
    TFicheAffSaisiePunition* v = FicheAffSaisiePunition();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(ChoisirEleves("6A", 1), std::vector<uint32_t>{eleves[0]});
    auto* l = v->ListePunition->Liste;
    const int rangee = int(PositionLignePunition(p)) + l->FixedRows() - 1;
    ASSERT_GE(rangee, l->FixedRows()) << "the detention listed";
    QTest::mouseClick(l->Controle(), Qt::LeftButton, {}, Milieu(l->CalculerRectangleCellule(0, rangee)));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(v->PunitionsDesLignesSelectionnees(), std::vector<uint32_t>{p});
    TSectionEnvoisSaisie* section = SectionDe(FicheSaisiePunition());
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(FicheSaisiePunition()->PanelPublipostage->isVisible());
    EXPECT_EQ(section->VyxPanelCourrierType->text().toStdString(), LireEnregistrement<LettreType>(modele)->Libelle.Texte());
    EXPECT_TRUE(section->LabeCourrierType->isEnabled()) << "the user may send the punishments' letters";
    EXPECT_FALSE(section->VyxPanelCourrierType->isEnabled());
    EXPECT_FALSE(section->SpeedButtonPublipostage->isEnabled());
    EXPECT_FALSE(section->SpeedButtonSMS->isEnabled());
    test::SauverImage(FicheSaisiePunition()->PanelFondSaisie, "saisie-punition-consultation-bureau-publipostage-punitions");
    section->VyxPanelCourrierType->setEnabled(true);
    EXPECT_EQ(ChoisirModeleDansLaSection(section->VyxPanelCourrierType, modele), 0) << "nothing is chosen in consultation";
    EXPECT_EQ(LireEnregistrement<Punition>(p)->LettreType, modele);
    // nor does the edit menu's mail merge answer, on the entry window or on the punishments list
    int fenetres = 0;
    test::Repondeur<TFicheLancementPublipostagePunition> lancement([&](TFicheLancementPublipostagePunition* f) {
        ++fenetres;
        f->SetModalResult(vcl::mrCancel);
    });
    EXPECT_FALSE(::essai_demo::CliquerCommandeMenu("MenuEdition", "BtnPublipostage"));
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    EXPECT_FALSE(::essai_demo::CliquerCommandeMenu("MenuEdition", "BtnPublipostage"));
    EXPECT_EQ(fenetres, 0);
    EXPECT_FALSE(LireEnregistrement<Punition>(p)->CourrierEnvoye);
}

// An extra homework's template box offers the extra homeworks' category. Two detentions of a pupil
// with different letter templates chosen together: the box empty, the letter and SMS buttons off
// (one record at a time on the pupils' screen); the template chosen in the box goes to both.
TEST_F(CourriersSaisieDisciplineDemo, DeuxPunitionsAuxModelesDifferentsUnModeleChoisiPourLesDeux) {
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau(kDroitsLettresPunitions));
    const uint32_t retenue = essai_demo::LettreTypeDeCategorie(4), devoir = essai_demo::LettreTypeDeCategorie(3);
    ASSERT_NE(retenue, 0u);
    ASSERT_NE(devoir, 0u);
    ASSERT_TRUE(CliquerOnglet(kOngletSanctions));
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueSaisiePunitions));
    TFicheAffSaisiePunition* v = FicheAffSaisiePunition();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(ChoisirEleves("6A", 1).size(), 1u);
    // an extra homework alone: its box offers the extra homeworks' templates (and the punishments')
    ASSERT_TRUE(CreerPunitionParLaLigneDeCreation(kGenrePunitionDevoir));
    ASSERT_EQ(v->PunitionsDesLignesSelectionnees().size(), 1u);
    TSectionEnvoisSaisie* section = SectionDe(FicheSaisiePunition());
    ASSERT_NE(section, nullptr);
    uint32_t categories = 0;
    {
        test::Repondeur<TFicheSelection> selection([&](TFicheSelection* d) {
            categories = CategoriesLettresAutorisees;
            QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
        });
        QTest::mouseDClick(section->VyxPanelCourrierType, Qt::LeftButton, {}, section->VyxPanelCourrierType->rect().center());
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(categories, 264u);

    // two detentions (one nature: the entry panel shows), each with its own template
    ASSERT_TRUE(CreerPunitionParLaLigneDeCreation(kGenrePunitionRetenue));
    ASSERT_EQ(v->PunitionsDesLignesSelectionnees().size(), 1u);
    const uint32_t a = v->PunitionsDesLignesSelectionnees().front();
    ASSERT_TRUE(CreerPunitionParLaLigneDeCreation(kGenrePunitionRetenue));
    ASSERT_EQ(v->PunitionsDesLignesSelectionnees().size(), 1u);
    const uint32_t b = v->PunitionsDesLignesSelectionnees().front();
    ASSERT_TRUE(SurEnregistrement(UnitePunitions(), a, [&] { return PunitionModifierLettreType(devoir); }));
    ASSERT_TRUE(SurEnregistrement(UnitePunitions(), b, [&] { return PunitionModifierLettreType(retenue); }));
    auto* l = v->ListePunition->Liste;
    const auto cliquer = [&](uint32_t p, Qt::KeyboardModifiers touches) {
        const int rangee = int(PositionLignePunition(p)) + l->FixedRows() - 1;
        QTest::mouseClick(l->Controle(), Qt::LeftButton, touches, Milieu(l->CalculerRectangleCellule(0, rangee)));
        essai_coquille::TournerJusquAOisivete();
    };
    ActualiserAffSaisiePunition();
    cliquer(a, {});
    ASSERT_EQ(v->PunitionsDesLignesSelectionnees(), std::vector<uint32_t>{a});

    // both chosen: no template in common, neither button
    cliquer(b, Qt::ControlModifier);
    std::vector<uint32_t> choisies = v->PunitionsDesLignesSelectionnees();
    std::sort(choisies.begin(), choisies.end());
    ASSERT_EQ(choisies, (std::vector<uint32_t>{std::min(a, b), std::max(a, b)}));
    section = SectionDe(FicheSaisiePunition());
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(section->VyxPanelCourrierType->text().isEmpty());
    EXPECT_FALSE(section->SpeedButtonPublipostage->isEnabled());
    EXPECT_FALSE(section->SpeedButtonSMS->isEnabled());
    EXPECT_TRUE(section->LabelCourrierEnvoye->text().isEmpty());
    ASSERT_TRUE(section->VyxPanelCourrierType->isEnabled());
    test::SauverImage(FicheSaisiePunition()->PanelFondSaisie, "saisie-punitions-deux-modeles-bureau-publipostage-punitions");

    // the detentions' category offered: the detention template
    const uint32_t modele = retenue;
    EXPECT_EQ(ChoisirModeleDansLaSection(section->VyxPanelCourrierType, modele), 1);
    EXPECT_EQ(LireEnregistrement<Punition>(a)->LettreType, modele);
    EXPECT_EQ(LireEnregistrement<Punition>(b)->LettreType, modele);
    section = SectionDe(FicheSaisiePunition());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->VyxPanelCourrierType->text().toStdString(), LireEnregistrement<LettreType>(modele)->Libelle.Texte());
}

// The entry window docked beside the scheduled detentions, none of the four screens of the letters:
// the letters' window opens over the window's detention with its template panel, and the mail
// leaves; the detention is marked and the section says so.
TEST_F(CourriersSaisieDisciplineDemo, RetenueProgrammeeSaLettreMaileeDepuisLaFenetreDeSaisie) {
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau(kDroitsLettresPunitions));
    const uint32_t modele = essai_demo::LettreTypeDeCategorie(4);
    ASSERT_NE(modele, 0u);
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_FALSE(eleves.empty());
    const uint32_t eleve = eleves[0];
    ASSERT_NO_FATAL_FAILURE(Ecouter(eleve, "famille.programmee@example.org"));
    Punition r;
    PunitionVider(r);
    r.Eleve = eleve;
    r.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
    r.DateDemande = Aujourdhui();
    r.DateExecution = Aujourdhui();
    r.PlaceExecution = 2;
    r.Duree = 60;
    ASSERT_TRUE(PunitionCreer(r, false));
    const uint32_t p = NumeroCourant(UnitePunitions());
    ASSERT_TRUE(SurEnregistrement(UnitePunitions(), p, [&] { return PunitionModifierLettreType(modele); }));

    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVuePunitionsProgrammees));
    TFicheAffListePunitionProg* v = FicheAffListePunitionProg();
    ASSERT_NE(v, nullptr);
    auto* l = v->ListePunitionsProg->Liste;
    const int rangee = int(PositionLignePunition(p)) + l->FixedRows() - 1;
    ASSERT_GE(rangee, l->FixedRows()) << "the detention listed";
    QTest::mouseClick(l->Controle(), Qt::LeftButton, {},
                      Milieu(l->CalculerRectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne("ColNomEleve")) - 1, rangee)));
    essai_coquille::TournerJusquAOisivete();
    if (!v->BtnAfficherInterfaceSaisie->Down()) {
        ASSERT_NO_FATAL_FAILURE(Cliquer(v->BtnAfficherInterfaceSaisie));
    }
    TSectionEnvoisSaisie* section = SectionDe(FicheSaisiePunition());
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(FicheSaisiePunition()->PanelPublipostage->isVisible());
    EXPECT_FALSE(FicheSaisiePunition()->DepuisElevesSelectionnes());
    EXPECT_EQ(section->LettreTypeCommune, modele);
    ASSERT_TRUE(section->SpeedButtonPublipostage->isEnabled());

    messages.clear();
    int fenetres = 0;
    {
        test::Repondeur<TFicheLancementPublipostagePunition> lancement([&](TFicheLancementPublipostagePunition* w) {
            ++fenetres;
            EXPECT_EQ(w->EnregistrementsPublipostage, std::vector<uint32_t>{p}) << "the window's detention";
            EXPECT_TRUE(w->PanelChoixLettreType->isVisibleTo(w)) << "none of the letters' four screens: the template panel shown";
            test::SauverImage(w, "saisie-punition-programmee-lancement-lettre-bureau-publipostage-punitions");
            test::Repondeur<TFicheDialoguePublipostage> mode([&](TFicheDialoguePublipostage* c) { Options(c, 1); });
            QTest::mouseClick(w->BtnImprimerMailer, Qt::LeftButton);
            essai_coquille::TournerJusquAOisivete();
        });
        CliquerDansLaSection(section->SpeedButtonPublipostage);
    }
    ASSERT_EQ(fenetres, 1);
    const QJsonArray recus = ecouteur->Recus();
    ASSERT_EQ(recus.size(), 1) << essai_coquille::MessagesVus(messages) << ecouteur->Erreurs().toStdString();
    EXPECT_TRUE(recus[0].toObject()["a"].toString().contains("famille.programmee@example.org"));
    EXPECT_EQ(LireEnregistrement<Punition>(p)->CourrierEnvoye, 1);
    ASSERT_NO_FATAL_FAILURE(LettrePartieDansLaSection());
}

} // namespace
} // namespace tvl::essai_demo
