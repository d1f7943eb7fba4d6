// The teachers' web-password letters reached in the real main window on the demonstration base, with
// users made on the users screen and no printer on the machine: the File menu's command on the
// teachers' list, one to four letters a page previewed to PDF (one run saved through the panel's PDF
// button to the file chosen) and read back with pdftotext, each letter holding its own teacher's
// login and password, the masked teachers absent and no blank page after pages filled exactly; the
// four-a-page sheet as PNG. Only masked teachers selected print nothing; an empty address leaves its
// line out. No password reaches the Qt messages, the saved print options or a file of the base's
// folder. A user outside the administrators' group cannot run the command.
#include <gtest/gtest.h>

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "../controls/Ecran.h"
#include "../print/ImpressionEssai.h"
#include "../print/PagesDessineesEssai.h"
#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "MenusEssai.h"
#include "admin/MotDePasse.h"
#include "app/FicheMenus.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "people/DonneeProfesseur.h"
#include "people/LignesProfesseurs.h"
#include "people/ListeProfesseurs.h"
#include "platform/rtl/Stream.h"
#include "platform/windows/CodePages.h"
#include "print/dialogs/VclDlgs.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpMotDePasseProfKorvi.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl::essai_demo {
namespace {
// apart from the other screens' tests built in the same unit
namespace mots_de_passe_professeurs_demo {

constexpr ::essai::CompteEssai kAdministrateurCourriers{"AC", "COURRIERS"};
constexpr ::essai::CompteEssai kSecretaireCourriers{"SC", "BUREAU"};
const char* const kAdresseTapee = "www.lycee-demo.example/professeurs";

std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
std::string Espaces(const std::string& s) {
    return QString::fromStdString(s).replace(QRegularExpression("\\s+"), " ").toStdString();
}

struct ProfesseurEssai {
    uint32_t Numero = 0;
    std::string Nom, Login, MotDePasse;  // UTF-8
};

// The teachers' list's rows in its order, each with what his letter must carry: the password as
// decoded from the stored code, not as the printout reads it.
std::vector<ProfesseurEssai> ProfesseursDeLaListe() {
    std::vector<ProfesseurEssai> v;
    for (const LigneTriProfesseur& l : TableTriProfesseurs()) {
        ProfesseurEssai p;
        p.Numero = l.Professeur;
        SurEnregistrement(UniteProfesseurs(), l.Professeur, [&] {
            if (ProfesseurCourant().Historique) return;
            p.Nom = Utf8(FormaterNomProfesseurCourant(true, 2));
            p.Login = Utf8(LireLoginProfesseurCourant());
            p.MotDePasse = Utf8(TCustomCodage::Decoder(LireMotDePasseInternetCodeProfesseurCourant()));
        });
        if (!p.Nom.empty()) v.push_back(p);
    }
    return v;
}

// A teacher's password masked, as a teacher's own change of it leaves it.
bool Masquer(uint32_t professeur) {
    bool masque = false;
    SurEnregistrement(UniteProfesseurs(), professeur, [&] {
        masque = ModifierMotDePasseInternetProfesseur(LireMotDePasseInternetCodeProfesseurCourant(), true) &&
                 ProfesseurMotDePasseMasque();
    });
    return masque;
}

// The letters of a PDF, in print order: each page's text (a half page's column at four a page)
// cut at each letter's first words.
std::vector<std::string> Courriers(const QString& pdf, uint32_t parPage) {
    const std::string debut = Utf8(TraduireCle("EcnImpMotDePasseProfKorviALAttentionDe"));
    auto couper = [&debut](const std::string& page) {
        std::vector<std::string> v;
        for (size_t i = page.find(debut); i != std::string::npos;) {
            const size_t j = page.find(debut, i + debut.size());
            v.push_back(Espaces(page.substr(i, j == std::string::npos ? std::string::npos : j - i)));
            i = j;
        }
        return v;
    };
    auto pages = [](const std::string& texte) {
        std::vector<std::string> p;
        for (const QString& s : QString::fromStdString(texte).split('\f')) p.push_back(s.toStdString());
        if (!p.empty() && p.back().find_first_not_of(" \n") == std::string::npos) p.pop_back();
        return p;
    };
    std::vector<std::string> lettres;
    if (parPage != 4) {
        for (const std::string& p : pages(test::Poppler("pdftotext", {"-layout", pdf, "-"})))
            for (const std::string& l : couper(p)) lettres.push_back(l);
        return lettres;
    }
    // A4 at 72 points an inch: the left column ends before the middle, the right one starts after it
    const std::vector<std::string> gauche = pages(test::Poppler("pdftotext", {"-x", "0", "-y", "0", "-W", "297", "-H", "842", pdf, "-"}));
    const std::vector<std::string> droite = pages(test::Poppler("pdftotext", {"-x", "298", "-y", "0", "-W", "297", "-H", "842", pdf, "-"}));
    for (size_t i = 0; i < gauche.size(); ++i) {
        const std::vector<std::string> g = couper(gauche[i]), d = i < droite.size() ? couper(droite[i]) : std::vector<std::string>{};
        for (size_t j = 0; j < std::max(g.size(), d.size()); ++j) {
            if (j < g.size()) lettres.push_back(g[j]);
            if (j < d.size()) lettres.push_back(d[j]);
        }
    }
    return lettres;
}

size_t NombrePages(const QString& pdf) {
    const std::string info = test::Poppler("pdfinfo", {pdf});
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromStdString(info));
    return m.hasMatch() ? size_t(m.captured(1).toUInt()) : 0;
}

// What a letter says after a label: the word that follows it.
std::string Apres(const std::string& lettre, const std::string& libelle) {
    const size_t i = lettre.find(libelle + " ");
    if (i == std::string::npos) return {};
    const size_t d = i + libelle.size() + 1;
    return lettre.substr(d, lettre.find(' ', d) == std::string::npos ? std::string::npos : lettre.find(' ', d) - d);
}

// The preview asked from the open form, `vu` set when it shows; the run's figures, the form closed after.
ResultatPassage ApercuPuisFermer(TFicheImpMotDePasseProfKorvi* fi, bool& vu) {
    TQRVCLImprimante* p = fi->QRVCLImprimante1;
    fi->QRVCLReport1.ShowPreview = [&vu](report::Report&) { vu = true; };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    const ResultatPassage passage = fi->DernierPassage;
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    return passage;
}

// Everything of the print options as the program writes them to disk.
std::string OptionsEnregistrees() {
    rtl::MemoryStream flux;
    EXPECT_TRUE(ObtenirProprietesImpression().Sauver(flux));
    return std::string(flux.Bytes().begin(), flux.Bytes().end());
}

class MotsDePasseProfesseursDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<bool> motDePasse_{MotDePasseALOuverture};
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};
    // no printer on the machine: the preview and the PDF work as in every printout
    test::ImprimantesEssai aucuneImprimante_{{}, ""};
    std::vector<std::string> messagesQt_;

    void Connecter(const essai_comptes::CompteALEcran& compte) {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {compte}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(compte.Compte, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    }
    void OuvrirAdministrateur() { ASSERT_NO_FATAL_FAILURE(Connecter({kAdministrateurCourriers, "Administrateur des courriers"})); }
    void ListeDesProfesseurs() {
        ASSERT_TRUE(AtteindrePageProfesseurs());
        ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageListeProfesseurs));
        ASSERT_NE(FicheListeProfesseurs(), nullptr);
    }
    // Rows of the teachers' list clicked, the next ones with Ctrl.
    void CliquerLignes(const std::vector<int>& lignes) {
        TVyxSortedStringList* l = FicheListeProfesseurs()->ListeProfesseurs;
        for (size_t i = 0; i < lignes.size(); ++i) {
            vcl::TRect r;
            l->RectangleCellule(0, l->Liste->FixedRows() + lignes[i] - 1, r);
            QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, i ? Qt::ControlModifier : Qt::NoModifier,
                              QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            essai_coquille::TournerJusquAOisivete();
        }
    }
    // The File menu's command clicked, the form answered by `repondre`; the forms shown.
    int Commande(const std::function<void(TFicheImpMotDePasseProfKorvi*)>& repondre) {
        int formes = 0;
        test::Repondeur<TFicheImpMotDePasseProfKorvi> r([&](TFicheImpMotDePasseProfKorvi* fi) {
            ++formes;
            repondre(fi);
        });
        EXPECT_TRUE(::essai_demo::CliquerCommandeMenu("MenuFichier", "CmdImprimerDocSpecial")) << "the command is offered";
        return formes;
    }
    static void TaperAdresse(QLineEdit* e, const QString& texte) {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, texte);
    }
};

QtMessageHandler precedent = nullptr;
std::vector<std::string>* messagesVus = nullptr;
void GarderMessage(QtMsgType type, const QMessageLogContext& c, const QString& m) {
    if (messagesVus) messagesVus->push_back(m.toStdString());
    if (precedent) precedent(type, c, m);
}
struct CaptureMessagesQt {
    explicit CaptureMessagesQt(std::vector<std::string>& v) {
        messagesVus = &v;
        precedent = qInstallMessageHandler(GarderMessage);
    }
    ~CaptureMessagesQt() {
        qInstallMessageHandler(precedent);
        messagesVus = nullptr;
    }
};

TEST_F(MotsDePasseProfesseursDemo, CourriersDeUnAQuatreParPageEnPdf) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(ListeDesProfesseurs());
    std::vector<ProfesseurEssai> tous = ProfesseursDeLaListe();
    ASSERT_GE(tous.size(), 6u) << "the demonstration base's teachers";
    for (const ProfesseurEssai& p : tous) {
        ASSERT_FALSE(p.Login.empty()) << p.Nom;
        ASSERT_FALSE(p.MotDePasse.empty()) << p.Nom;
    }
    // masked teachers, so many that the others fill one, two and four a page exactly: every other
    // one from the second, then the last ones
    size_t masques = tous.size() % 4;
    if (masques < 2) masques += 4;
    std::vector<ProfesseurEssai> attendus, absents;
    for (size_t i = 0; i < tous.size(); ++i) {
        const bool masque = absents.size() < masques && (i % 2 == 1 || tous.size() - i <= masques - absents.size());
        if (masque) {
            ASSERT_TRUE(Masquer(tous[i].Numero)) << tous[i].Nom;
            absents.push_back(tous[i]);
        } else {
            attendus.push_back(tous[i]);
        }
    }
    ASSERT_EQ(attendus.size() % 4, 0u);
    ASSERT_GE(attendus.size(), 4u);
    essai_coquille::TournerJusquAOisivete();

    const QString tmp = dossier.filePath("tmp");
    QDir().mkpath(tmp);
    const QByteArray tmpAvant = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.toLocal8Bit());
    CaptureMessagesQt capture(messagesQt_);

    for (const uint32_t parPage : {1u, 2u, 4u, 3u}) {
        SCOPED_TRACE(std::to_string(parPage) + " a page");
        // before three a page, more teachers change their password themselves, so that three fill
        // the last page exactly
        while (parPage == 3 && attendus.size() % 3 != 0) {
            ASSERT_TRUE(Masquer(attendus.back().Numero)) << attendus.back().Nom;
            absents.push_back(attendus.back());
            attendus.pop_back();
        }
        const std::string nom = "mots-de-passe-professeurs-" + std::to_string(parPage) + "-par-page-administrateur";
        const QString pdf = QString::fromStdString(test::DossierArtefacts() + "/" + nom + ".pdf");
        QFile::remove(pdf);
        // the second run through the panel's PDF button, the file chosen in its dialog
        const bool parBouton = parPage == 2;
        std::optional<test::Repondeur<TVyxOpenDialog>> boite;
        if (parBouton) boite.emplace([&](TVyxOpenDialog* d) {
            auto* n = qobject_cast<QLineEdit*>(d->Standard("fileNameEdit"));
            ASSERT_NE(n, nullptr);
            n->setText(pdf);
            QTest::keyClick(n, Qt::Key_Return);
        });
        ResultatPassage passage;
        std::string adresseMontree;
        const int formes = Commande([&](TFicheImpMotDePasseProfKorvi* fi) {
            TQRVCLImprimante* p = fi->QRVCLImprimante1;
            adresseMontree = fi->EditAdresseDuSite->text().toStdString();
            if (parPage == 1) {
                EXPECT_EQ(adresseMontree, Utf8(AdministrationEcrans.AdresseHttpEtablissement())) << "the establishment's address first";
                TaperAdresse(fi->EditAdresseDuSite, kAdresseTapee);
            }
            QRadioButton* boutons[] = {fi->MDP1, fi->MDP2, fi->MDP3, fi->MDP4};
            QTest::mouseClick(boutons[parPage - 1], Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_EQ(fi->NombreMDPParPage, parPage);
            QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_TRUE(p->RadioTout->isChecked());
            if (parPage == 4) test::SauverImage(fi, "mots-de-passe-professeurs-fenetre-administrateur");
            fi->QRVCLReport1.ShowPreview = [&](report::Report& r) {
                EXPECT_TRUE(r.ExportPdf(pdf.toStdString()));
                if (parPage == 4) r.ExportPng(test::DossierArtefacts() + "/" + nom, 80);
            };
            QTest::mouseClick(parBouton ? p->BtnPdf : p->BtnApercu, Qt::LeftButton);
            passage = fi->DernierPassage;
            if (fi->isVisible()) QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
        });
        ASSERT_EQ(formes, 1);
        EXPECT_TRUE(messages.empty()) << essai_coquille::MessagesVus(messages);
        if (parPage > 1) {
            EXPECT_EQ(adresseMontree, kAdresseTapee) << "the address kept with the options";
        }
        ASSERT_TRUE(QFile::exists(pdf));
        EXPECT_FALSE(QFile::exists(pdf + ".partiel"));
        EXPECT_EQ(NombrePages(pdf), attendus.size() / parPage) << "no blank page after the last full one";
        EXPECT_EQ(passage.Lignes, attendus.size() / parPage * passage.LignesParPage);

        const std::vector<std::string> lettres = Courriers(pdf, parPage);
        ASSERT_EQ(lettres.size(), attendus.size());
        const std::string identifiant = Utf8(TraduireCle("EcnImpMotDePasseProfKorviIdentifiant"));
        const std::string motDePasse = Utf8(TraduireCle("EcnImpMotDePasseProfKorviMotDePasse"));
        const std::string adresse = Utf8(TraduireCle("EcnImpMotDePasseProfKorviAdresseSite"));
        for (size_t i = 0; i < attendus.size(); ++i) {
            const std::string& l = lettres[i];
            EXPECT_NE(l.find(Espaces(attendus[i].Nom)), std::string::npos) << "letter " << i + 1 << ": " << l;
            EXPECT_EQ(Apres(l, identifiant), attendus[i].Login) << l;
            EXPECT_EQ(Apres(l, motDePasse), attendus[i].MotDePasse) << l;
            EXPECT_EQ(Apres(l, adresse), kAdresseTapee) << l;
        }
        const std::string texte = test::Poppler("pdftotext", {pdf, "-"});
        for (const ProfesseurEssai& a : absents) {
            EXPECT_EQ(Espaces(texte).find(Espaces(a.Nom)), std::string::npos) << "masked: " << a.Nom;
            EXPECT_EQ(texte.find(" " + a.MotDePasse), std::string::npos) << "masked: " << a.Nom;
        }
    }
    qputenv("TMPDIR", tmpAvant);

    // nothing but the page count and the address kept; no password in them, in Qt's messages or in
    // a file the run left beside the base
    const TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes("impMotDePasseProfKorvi");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->LireCardinal("NombreMDPParPage", 0), 3u);
    std::string adresseGardee;
    o->LireChaine("TxtAdresseDuSite", "", adresseGardee);
    EXPECT_EQ(adresseGardee, kAdresseTapee);
    const std::string options = OptionsEnregistrees();
    for (const ProfesseurEssai& p : tous) {
        EXPECT_EQ(options.find(p.MotDePasse), std::string::npos) << p.Nom;
        for (const std::string& m : messagesQt_) EXPECT_EQ(m.find(p.MotDePasse), std::string::npos) << m;
    }
    QDirIterator fichiers(dossier.path(), QDir::Files, QDirIterator::Subdirectories);
    while (fichiers.hasNext()) {
        QFile f(fichiers.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const QByteArray octets = f.readAll();
        for (const ProfesseurEssai& p : tous)
            EXPECT_FALSE(octets.contains(QByteArray::fromStdString(p.MotDePasse))) << p.Nom << " in " << f.fileName().toStdString();
    }
}

// The command greyed on the teachers' files, offered on their list. Two masked teachers clicked in
// the list: "Sélection" counts them, the preview prints nothing and says so; a third unmasked one
// added and the address emptied: one letter, without the address line; then rows too tall for three
// letters a page: the lack of room said, nothing laid.
TEST_F(MotsDePasseProfesseursDemo, SeulsDesMasquesChoisisRienAImprimer) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    // beside the teachers' list, on their files, the command is greyed
    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageFichesProfesseurs));
    EXPECT_FALSE(::essai_demo::CliquerCommandeMenu("MenuFichier", "CmdImprimerDocSpecial"));
    ASSERT_NO_FATAL_FAILURE(ListeDesProfesseurs());
    const std::vector<ProfesseurEssai> tous = ProfesseursDeLaListe();
    ASSERT_GE(tous.size(), 3u);
    ASSERT_EQ(TableTriProfesseurs().front().Professeur, tous[0].Numero);
    ASSERT_TRUE(Masquer(tous[0].Numero));
    ASSERT_TRUE(Masquer(tous[1].Numero));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(CliquerLignes({1, 2}));
    bool apercu = false;
    ResultatPassage passage;
    EXPECT_EQ(Commande([&](TFicheImpMotDePasseProfKorvi* fi) {
                  TQRVCLImprimante* p = fi->QRVCLImprimante1;
                  EXPECT_TRUE(p->RadioSelection->isChecked());
                  EXPECT_NE(p->RadioSelection->text().indexOf("2"), -1) << p->RadioSelection->text().toStdString();
                  passage = ApercuPuisFermer(fi, apercu);
              }),
              1);
    EXPECT_FALSE(apercu);
    EXPECT_EQ(passage.Lignes, 0u);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("VclQrReportAucuneDonneeAImprimer")});
    messages.clear();

    ASSERT_NO_FATAL_FAILURE(CliquerLignes({1, 2, 3}));
    const QString pdf = QString::fromStdString(test::DossierArtefacts() + "/mots-de-passe-professeurs-sans-adresse-administrateur.pdf");
    QFile::remove(pdf);
    EXPECT_EQ(Commande([&](TFicheImpMotDePasseProfKorvi* fi) {
                  TQRVCLImprimante* p = fi->QRVCLImprimante1;
                  TaperAdresse(fi->EditAdresseDuSite, "");
                  EXPECT_EQ(fi->AdresseDuSite, "");
                  QTest::mouseClick(fi->MDP3, Qt::LeftButton, {}, QPoint(5, 5));
                  fi->QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(pdf.toStdString())); };
                  QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
                  QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
              }),
              1);
    EXPECT_TRUE(messages.empty()) << essai_coquille::MessagesVus(messages);
    const std::vector<std::string> lettres = Courriers(pdf, 3);
    ASSERT_EQ(lettres.size(), 1u);
    EXPECT_NE(lettres[0].find(Espaces(tous[2].Nom)), std::string::npos) << lettres[0];
    EXPECT_EQ(Apres(lettres[0], Utf8(TraduireCle("EcnImpMotDePasseProfKorviMotDePasse"))), tous[2].MotDePasse);
    EXPECT_EQ(lettres[0].find(Utf8(TraduireCle("EcnImpMotDePasseProfKorviAdresseSite"))), std::string::npos) << lettres[0];

    // rows four times as tall, as on a small sheet: three letters no longer fit a page; the message,
    // nothing previewed, nothing laid
    messages.clear();
    apercu = false;
    EXPECT_EQ(Commande([&](TFicheImpMotDePasseProfKorvi* fi) {
                  EXPECT_TRUE(fi->MDP3->isChecked()) << "kept with the options";
                  fi->QRVCLReport1.CoeffHauteurLigne = 4;
                  passage = ApercuPuisFermer(fi, apercu);
              }),
              1);
    EXPECT_FALSE(apercu);
    EXPECT_GT(passage.LignesParPage, 0u);
    EXPECT_LT(passage.LignesParPage, LignesParPageMinCourriers(3, ""));
    EXPECT_EQ(passage.Lignes, 0u);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")});
}

// No printer on the machine: "Imprimer" sends nothing, says how to add one and leaves the form open
// with its settings; the preview from the same form still shows the letters.
TEST_F(MotsDePasseProfesseursDemo, SansImprimanteLePapierRefuseLApercuMontre) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NO_FATAL_FAILURE(ListeDesProfesseurs());
    bool ouverte = false, apercu = false;
    ResultatPassage papier, vu;
    EXPECT_EQ(Commande([&](TFicheImpMotDePasseProfKorvi* fi) {
                  TQRVCLImprimante* p = fi->QRVCLImprimante1;
                  QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
                  QTest::mouseClick(fi->MDP2, Qt::LeftButton, {}, QPoint(5, 5));
                  QTest::mouseClick(p->BtnImprimer, Qt::LeftButton);
                  papier = fi->DernierPassage;
                  ouverte = fi->isVisible();
                  EXPECT_EQ(fi->NombreMDPParPage, 2u) << "the settings kept";
                  fi->QRVCLReport1.ShowPreview = [&](report::Report&) { apercu = true; };
                  QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
                  vu = fi->DernierPassage;
                  if (fi->isVisible()) QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
              }),
              1);
    EXPECT_FALSE(papier.Imprime);
    EXPECT_TRUE(ouverte) << "the form stays open after the refusal";
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("ImpressionAucuneImprimante")});
    EXPECT_TRUE(apercu);
    EXPECT_GT(vu.Pages, 0);
}

// An office user of a modification group, rights as the screen leaves them: on the teachers' list
// the command is greyed, and run anyway it opens nothing.
TEST_F(MotsDePasseProfesseursDemo, NonAdministrateurSansLaCommande) {
    ASSERT_NO_FATAL_FAILURE(Connecter({kSecretaireCourriers, "Secretaire des courriers", "Secretariat"}));
    ASSERT_FALSE(AdministrationEcrans.EstAdministrateur());
    ASSERT_TRUE(AdministrationEcrans.AutoriseImpressions()) << "the user may print: only the group keeps the command from him";
    ASSERT_NO_FATAL_FAILURE(ListeDesProfesseurs());
    int formes = 0;
    {
        test::Repondeur<TFicheImpMotDePasseProfKorvi> r([&](TFicheImpMotDePasseProfKorvi* fi) {
            ++formes;
            fi->Close();
        });
        EXPECT_FALSE(::essai_demo::CliquerCommandeMenu("MenuFichier", "CmdImprimerDocSpecial"));
        QAction* a = FicheMenus()->Action("CmdImprimerDocSpecial");
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->isEnabled());
        EXPECT_FALSE(RegistreCoquille().Executer("CmdImprimerDocSpecial"));
        EXPECT_FALSE(OuvrirImpressionMotsDePasseProfKorvi());
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(formes, 0);
    test::SauverImage(f, "mots-de-passe-professeurs-liste-non-administrateur");
}

} // namespace mots_de_passe_professeurs_demo
} // namespace
} // namespace tvl::essai_demo
