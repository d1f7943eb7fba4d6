// The subjects list as a user uses it: a subject created on the creation row (the label typed, the
// upper-case code offered accepted with Enter), a duplicate code refused, a long label corrected, the
// link to an equivalence subject through the choice list, the list read-only in consultation; the base
// checked afterwards, the picture in build/test-artifacts.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"
#include "dialogs/Attente.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "basefile/VerrouBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/ListeMatieres.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include <QImage>
#include <QPixmap>
#include "controls/AdministrationPourEcrans.h"
#include "tables/EssaiTables.h"

namespace tvl {
namespace {

// Each new in-place entry: its starting text noted, then the next text typed and Enter ("=": Enter alone,
// the offered text kept); the texts used up, Escape.
class Clavier {
public:
    explicit Clavier(std::deque<std::string> textes) : textes_(std::move(textes)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
            champ->setProperty("tvlRepondu", true);
            Vus.push_back(champ->text().toStdString());
            if (textes_.empty()) {
                QTest::keyClick(champ, Qt::Key_Escape);
                return;
            }
            const std::string t = textes_.front();
            textes_.pop_front();
            if (t != "=") {
                champ->selectAll();
                QTest::keyClicks(champ, QString::fromLatin1(t.c_str()));
            }
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur_.start(5);
    }
    std::vector<std::string> Vus;

private:
    std::deque<std::string> textes_;
    QTimer minuteur_;
};

class ListeMatieres : public ::testing::Test {
public:
    // the shell's links put back as the modules set them
    essai::GardeCrochet<CoquillePourEcrans> gardeCoquille{CoquilleEcrans};
    // the hooks put back to what the modules installed, whatever the test put there
    essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<CoquillePourDonnees> gardeDonnees{CoquilleDonnees};
    essai::GardeCrochet<FichierBasePourDonnees> gardeFichier{FichierBaseDonnees};
    essai::GardeCrochet<OuverturePourChargement> gardeChargement{OuvertureChargement};
    essai::GardeCrochet<OuverturePourEcriture> gardeEcriture{OuvertureEcriture};
    QTemporaryDir dossier{QDir::tempPath() + "/tavelin-XXXXXX"};
    // the supervisor, administrator in modification; the secretary's office and the reader for the other
    // cases
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    vcl::TForm fenetre;
    QWidget* hote = nullptr;
    std::vector<std::string> messages;
    TProcAfficherMessage ancien;
    TDispositionFenetrePrincipale disposition;
    TDispositionFenetrePrincipale* ancienneDisposition = nullptr;

    void SetUp() override {
        ancienneDisposition = DispositionFenetrePrincipale;
        disposition.ClasseLargeur = 7;
        DispositionFenetrePrincipale = &disposition;
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrOk);
        };
        EtatUtilisateur.Verrouille = false;
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        essai::InstallerInterlocuteurLocal();
        ASSERT_TRUE(CreerMatiere("Mathematiques", "MATHS", 0, 0xFFFF, false));
        ASSERT_TRUE(CreerMatiere("Francais", "FRANC", 0, 0xFFFF, false));
        MatieresExtraireTout();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        OngletCourant = 1;
        fenetre.SetBounds(0, 0, 700, 400);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 700, 400);
        fenetre.Show();
        QApplication::setActiveWindow(&fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }
    void TearDown() override {
        if (VueRessourceCourante) RegistreCoquille().VueRessource(VueRessourceCourante).Desactiver();
        VueRessourceCourante = 0;
        OngletCourant = 0;
        FermerBase();
        TGestionnaireTypesInterlocuteur::Finaliser();
        DispositionFenetrePrincipale = ancienneDisposition;
        SelectionRessources.Reinitialiser();
    }
    void Montrer() {
        VueRessourceCourante = kVueRessourceMatieres;
        RegistreCoquille().VueRessource(kVueRessourceMatieres).Activer(hote, 0);
        RegistreCoquille().VueRessource(kVueRessourceMatieres).Actualiser(0);
        QApplication::processEvents();
    }
    // The base saved, then opened again by the supervisor while another station holds it: the
    // opening offers consultation, which he takes.
    void RouvrirTenueParUnAutrePoste() {
        const std::string chemin = dossier.path().toStdString() + "/Matieres.TVL";
        // the main file's header written and read as the program wires it
        InstallerCrochetsFichiers();
        CoquilleDonnees.ChoisirFichierEnregistrement = [chemin](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(chemin);
        };
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        ASSERT_TRUE(EnregistrerBaseSous({})) << (messages.empty() ? "" : messages.back());
        FermerBase();
        TVerrouFichier autrePoste;
        ASSERT_EQ(autrePoste.Prendre(CheminVerrou(chemin)), ResultatVerrou::Pris);
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ASSERT_TRUE(OuvrirBase(chemin, false)) << (messages.empty() ? "" : messages.back());
        ASSERT_EQ(ModeAcces, kAccesConsultation);
    }
    static TFicheListeMatieres* F() { return FicheListeMatieres(); }
    static QPoint Centre(const std::string& colonne, int row) {
        auto* l = F()->ListeMatieres;
        vcl::TRect r;
        l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, row, r);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    static int LigneDe(const std::string& code) {
        for (size_t i = 0; i < F()->Lignes.size(); ++i) {
            StockageAllerAuRecord(UniteMatieres().Table(), F()->Lignes[i].Matiere);
            if (MatiereCourante().Code.Texte() == code) return int(i) + F()->ListeMatieres->Liste->FixedRows();
        }
        return -1;
    }
    static void Editer(const std::string& colonne, int row, std::deque<std::string> textes,
                       std::vector<std::string>* vus = nullptr) {
        Clavier c(std::move(textes));
        auto* client = F()->ListeMatieres->Liste->Client();
        QTest::mouseClick(client, Qt::LeftButton, {}, Centre(colonne, row));
        QTest::mouseDClick(client, Qt::LeftButton, {}, Centre(colonne, row));
        TVL_ATTENDRE_QUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
        EXPECT_TRUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
        QApplication::processEvents();
        if (vus) *vus = c.Vus;
    }
    static uint32_t MatiereDeCode(const std::string& code) {
        TTableStockage* t = UniteMatieres().Table();
        uint32_t trouve = 0;
        UniteMatieres().Parcourir(1, [&] {
            if (MatiereCourante().Code.Texte() == code) trouve = StockageNumeroRecordCourant(t);
            return trouve != 0;
        });
        return trouve;
    }
};

TEST_F(ListeMatieres, CreationSurLaLigneEtCodeEnDouble) {
    Montrer();
    ASSERT_NE(F(), nullptr);
    auto* liste = F()->ListeMatieres->Liste;
    EXPECT_EQ(liste->FixedRows(), 3);
    const size_t avant = F()->Lignes.size();
    ASSERT_GE(LigneDe("MATHS"), 0);

    // the label typed, the upper-case code offered kept with Enter
    std::vector<std::string> vus;
    Editer("ColMatiereLibelle", 2, {"histoire", "="}, &vus);
    ASSERT_GE(vus.size(), 2u);
    EXPECT_EQ(vus[1], "HISTOIRE");
    const uint32_t histoire = MatiereDeCode("HISTOIRE");
    ASSERT_NE(histoire, 0u);
    StockageAllerAuRecord(UniteMatieres().Table(), histoire);
    EXPECT_EQ(MatiereCourante().Libelle.Texte(), "histoire");
    EXPECT_NE(MatiereCourante().MetaMatiere, 0u);
    EXPECT_EQ(F()->Lignes.size(), avant + 1);
    EXPECT_TRUE(messages.empty());

    // a subject with the same label and the same code is refused: nothing is created
    const size_t apres = F()->Lignes.size();
    Editer("ColMatiereLibelle", 2, {"Mathematiques", "MATHS"});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("TvlConstNomDejaDansListe"));
    EXPECT_EQ(F()->Lignes.size(), apres);
    // and a code that would give this duplicate to an existing subject leaves it as it is
    ASSERT_TRUE(CreerMatiere("Mathematiques", "MATH2", 0, 0xFFFF, false));
    MatieresExtraireTout();
    ActualiserListeMatieres();
    messages.clear();
    Editer("ColMatiereCode", LigneDe("MATH2"), {"MATHS"});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(MatiereDeCode("MATH2"), 0u);

    // the long label, trimmed
    messages.clear();
    Editer("ColMatiereLibelleLong", LigneDe("HISTOIRE"), {"  Histoire et geographie "});
    StockageAllerAuRecord(UniteMatieres().Table(), histoire);
    EXPECT_EQ(MatiereCourante().LibelleLong.Texte(), "Histoire et geographie");
    EXPECT_TRUE(messages.empty());
    test::SauverImage(&fenetre, "ListeMatieres");
}

// Sorted on the code, a code typed and validated with Enter that moves the subject's row ends the entry;
// left in place, Enter goes on to the next row's subject code.
TEST_F(ListeMatieres, CodeQuiDeplaceLaLigne) {
    ASSERT_TRUE(CreerMatiere("Histoire", "HISTO", 0, 0xFFFF, false));
    MatieresExtraireTout();
    Montrer();
    ASSERT_NE(F(), nullptr);
    ASSERT_LT(LigneDe("FRANC"), LigneDe("HISTO"));
    ASSERT_LT(LigneDe("HISTO"), LigneDe("MATHS"));
    Editer("ColMatiereCode", LigneDe("FRANC"), {"AFRANC", "HIST2"});
    EXPECT_NE(MatiereDeCode("AFRANC"), 0u);
    EXPECT_NE(MatiereDeCode("HIST2"), 0u) << "not moved: Enter goes on to the next subject";
    // AFRANC goes after MATHS: the next row would be MATHS's
    Editer("ColMatiereCode", LigneDe("AFRANC"), {"NFRANC", "INTRUS"});
    EXPECT_NE(MatiereDeCode("NFRANC"), 0u);
    EXPECT_NE(MatiereDeCode("MATHS"), 0u) << "moved: nothing typed into the subject now below its old row";
    EXPECT_EQ(MatiereDeCode("INTRUS"), 0u);
    EXPECT_LT(LigneDe("MATHS"), LigneDe("NFRANC"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ListeMatieres, SansEquivalenceNonListeeEtCompte) {
    const uint32_t francais = MatiereDeCode("FRANC");
    ASSERT_NE(francais, 0u);
    StockageAllerAuRecord(UniteMatieres().Table(), francais);
    ASSERT_TRUE(EcrireMetaMatiereMatiere(0));
    Montrer();
    EXPECT_EQ(LigneDe("FRANC"), -1);
    EXPECT_GE(LigneDe("MATHS"), 0);
    const uint32_t total = StockageNombreRecords(UniteMatieres().Table()) - 1;
    EXPECT_NE(F()->LabelMatieres->Caption().find(std::to_string(F()->Lignes.size()) + " / " + std::to_string(total)),
              std::string::npos);
    // the menu's "select all" command chooses every row
    ASSERT_TRUE(RegistreCoquille().Executer("CmdToutSelectionner"));
    EXPECT_EQ(SelectionRessources[kVueRessourceMatieres].Nombre(), F()->Lignes.size());
    EXPECT_EQ(F()->TitreSelectionListeMatieres->Caption(), std::to_string(F()->Lignes.size()));

    // a moved column keeps its rank in the catalogue
    auto* l = F()->ListeMatieres;
    l->DeplacerColonneNommee("ColMatiereLibelleLong", 1);
    ASSERT_TRUE(l->OnColumnMoved);
    l->OnColumnMoved(l, 3, 1);
    auto rang = [](const char* nom) {
        EXPECT_TRUE(ChercherColonneListe(0, nom)) << nom;
        return LigneCouranteColonnes().Ordre;
    };
    EXPECT_LT(rang("ColMatiereLibelleLong"), rang("ColMatiereCode"));
}

// Every subject selected and deleted from the menu, the question answered Yes: only the hidden
// default subject is left and the count reads 0 / 0. Answered No, nothing goes.
TEST_F(ListeMatieres, SuppressionParLeMenuJusquaZeroSurZero) {
    Montrer();
    ASSERT_EQ(F()->Lignes.size(), 2u);
    int reponse = vcl::mrNo;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(texte);
        return reponse;
    };
    ASSERT_TRUE(RegistreCoquille().Executer("CmdToutSelectionner"));
    ASSERT_TRUE(RegistreCoquille().Executer("CmdSupprimerSelection"));
    EXPECT_EQ(messages.size(), 1u) << "asked first";
    EXPECT_EQ(F()->Lignes.size(), 2u);
    reponse = vcl::mrYes;
    ASSERT_TRUE(RegistreCoquille().Executer("CmdSupprimerSelection"));
    EXPECT_EQ(StockageNombreRecords(UniteMatieres().Table()), 1u);
    EXPECT_TRUE(F()->Lignes.empty());
    EXPECT_NE(F()->LabelMatieres->Caption().find("0 / 0"), std::string::npos) << F()->LabelMatieres->Caption();
    EXPECT_EQ(F()->TitreSelectionListeMatieres->Caption(), "0");
    EXPECT_EQ(SelectionRessources[kVueRessourceMatieres].Nombre(), 0u);
}

TEST_F(ListeMatieres, EquivalenceChoisieDansLaListe) {
    Montrer();
    const uint32_t maths = MatiereDeCode("MATHS"), francais = MatiereDeCode("FRANC");
    StockageAllerAuRecord(UniteMatieres().Table(), francais);
    const uint32_t cible = MatiereCourante().MetaMatiere;
    ASSERT_NE(cible, 0u);
    // the choice list: the row of French's equivalence subject chosen, then Valider
    QTimer t;
    bool choisi = false;
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (choisi || !FicheSelection || !FicheSelection->isVisible()) return;
        choisi = true;
        const int p = PositionElementSelection(cible);
        ASSERT_GT(p, 0);
        auto* l = FicheSelection->ListeSelection;
        vcl::TRect r;
        l->RectangleCellule(0, p + l->Liste->FixedRows() - 1, r);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint(r.Left + 40, (r.Top + r.Bottom) / 2));
        QTest::mouseClick(FicheSelection->BoutonValider, Qt::LeftButton);
    });
    t.start(10);
    auto* client = F()->ListeMatieres->Liste->Client();
    QTest::mouseClick(client, Qt::LeftButton, {}, Centre("ColMatiereEquivalenceLong", LigneDe("MATHS")));
    QTest::mouseDClick(client, Qt::LeftButton, {}, Centre("ColMatiereEquivalenceLong", LigneDe("MATHS")));
    TVL_ATTENDRE_QUE(choisi && !FicheSelection->isVisible());
    EXPECT_TRUE(choisi && !FicheSelection->isVisible());
    QApplication::processEvents();
    StockageAllerAuRecord(UniteMatieres().Table(), maths);
    EXPECT_EQ(MatiereCourante().MetaMatiere, cible);
}

// Only an administrator in modification gets the creation row and the edits; in modification anyone
// may size and move the columns and sees the hints; in consultation nobody does.
TEST_F(ListeMatieres, ConsultationEnLectureSeule) {
    struct Cas {
        bool Administrateur, Modification;
        bool Creation, Colonnes;
    };
    for (const Cas c : {Cas{true, true, true, true}, Cas{false, true, false, true}, Cas{true, false, false, false},
                        Cas{false, false, false, false}}) {
        SCOPED_TRACE(std::string(c.Administrateur ? "administrator" : "user") + (c.Modification ? " in modification" : " in consultation"));
        if (c.Administrateur && !c.Modification) {
            // an administrator works in consultation only on a base that another station holds
            ASSERT_NO_FATAL_FAILURE(RouvrirTenueParUnAutrePoste());
        } else if (c.Administrateur) {
            ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        } else {
            ASSERT_TRUE(connexion.Connecter(c.Modification ? essai::kSecretaire : essai::kConsultation));
        }
        Montrer();
        auto* liste = F()->ListeMatieres->Liste;
        EXPECT_EQ(liste->FixedRows(), c.Creation ? 3 : 2);
        EXPECT_EQ(bool(liste->VyxOptions() & AvecCreation), c.Creation);
        EXPECT_EQ(bool(liste->VyxOptions() & AvecModification), c.Creation);
        EXPECT_EQ(bool(liste->Options() & goColSizing), c.Colonnes);
        EXPECT_EQ(bool(liste->Options() & goColMoving), c.Colonnes);
        EXPECT_EQ(liste->ShowVyxHint, c.Colonnes);
        RegistreCoquille().VueRessource(kVueRessourceMatieres).Desactiver();
        VueRessourceCourante = 0;
    }
}

// A press on the colour swatch of an equivalence cell opens the colour dialog on that reference
// subject's colour; confirmed, the reference subjects of the selected subjects take it, the others
// keep theirs. Cancelled, nothing changes.
TEST_F(ListeMatieres, CouleurParLaPastille) {
    Montrer();
    const uint32_t maths = MatiereDeCode("MATHS"), francais = MatiereDeCode("FRANC");
    auto meta = [](uint32_t matiere) {
        StockageAllerAuRecord(UniteMatieres().Table(), matiere);
        return MatiereCourante().MetaMatiere;
    };
    auto couleur = [](uint32_t m) {
        StockageAllerAuRecord(UniteMetaMatieres().Table(), m);
        return MetaMatiereCourante().Couleur;
    };
    const uint32_t metaMaths = meta(maths), metaFrancais = meta(francais);
    ASSERT_NE(metaMaths, metaFrancais);
    const uint32_t avantMaths = couleur(metaMaths), avantFrancais = couleur(metaFrancais);
    std::vector<uint32_t> proposees;
    bool accepter = true;
    CoquilleEcrans.ChoisirCouleur = [&](uint32_t& c) {
        proposees.push_back(c);
        c = 0x000000FF;
        return accepter;
    };
    auto pastille = [] {
        auto* l = F()->ListeMatieres;
        vcl::TRect r;
        l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne("ColMatiereEquivalence")) - 1, LigneDe("MATHS"), r);
        return QPoint(r.Left + 5, (r.Top + r.Bottom) / 2);
    };
    // the entry may go on to the discipline cell: its chooser of reference subjects is closed
    test::Repondeur<TFicheSelection> fermer([&](TFicheSelection* f) { QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton); });
    auto* client = F()->ListeMatieres->Liste->Client();
    accepter = false;
    QTest::mouseClick(client, Qt::LeftButton, {}, pastille());
    QTest::mouseDClick(client, Qt::LeftButton, {}, pastille());
    QApplication::processEvents();
    ASSERT_EQ(proposees.size(), 1u);
    EXPECT_EQ(proposees[0], avantMaths) << "opened on the colour of the reference subject";
    EXPECT_EQ(couleur(metaMaths), avantMaths) << "cancelled";
    accepter = true;
    QTest::mouseClick(client, Qt::LeftButton, {}, pastille());
    QTest::mouseDClick(client, Qt::LeftButton, {}, pastille());
    QApplication::processEvents();
    ASSERT_EQ(proposees.size(), 2u);
    EXPECT_EQ(couleur(metaMaths), 0x000000FFu);
    EXPECT_EQ(couleur(metaFrancais), avantFrancais) << "not selected";
    QApplication::processEvents();
}

// The edit menu's two commands on the selected subjects, as the menu runs them: greyed away from the
// list, without a selected subject, for a user who may not change the list, and (the colour) without
// a colour dialog; the reference subject chosen in the shared chooser, the colour in the colour
// dialog, both checked in the base.
TEST_F(ListeMatieres, MenuEquivalenceEtCouleurDesMatieresChoisies) {
    const char* kMeta = "CmdAffecterMetaMatiereMatieres";
    const char* kCouleur = "CmdCouleurMetaMatieresMatieres";
    for (const char* id : {kMeta, kCouleur}) {
        const TCommandeCoquille* c = RegistreCoquille().Commande(id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_EQ(c->Menu, "MenuEdition");
        EXPECT_NE(TraduireCle(c->Libelle), c->Libelle) << "a French caption";
        EXPECT_TRUE(RegistreCoquille().Visible(id));
        EXPECT_FALSE(RegistreCoquille().Active(id)) << id << ": the list is not shown";
    }
    Montrer();
    const uint32_t maths = MatiereDeCode("MATHS"), francais = MatiereDeCode("FRANC");
    auto meta = [](uint32_t matiere) {
        StockageAllerAuRecord(UniteMatieres().Table(), matiere);
        return MatiereCourante().MetaMatiere;
    };
    auto couleur = [](uint32_t m) {
        StockageAllerAuRecord(UniteMetaMatieres().Table(), m);
        return MetaMatiereCourante().Couleur;
    };
    const uint32_t metaFrancais = meta(francais), metaMaths = meta(maths);
    ASSERT_NE(metaFrancais, metaMaths);
    EXPECT_FALSE(RegistreCoquille().Active(kMeta)) << "no subject selected";
    QTest::mouseClick(F()->ListeMatieres->Liste->Client(), Qt::LeftButton, {}, Centre("ColMatiereCode", LigneDe("MATHS")));
    QApplication::processEvents();
    ASSERT_EQ(SelectionRessources[kVueRessourceMatieres].Premier(), maths);
    EXPECT_TRUE(RegistreCoquille().Active(kMeta));
    EXPECT_FALSE(RegistreCoquille().Active(kCouleur)) << "no colour dialog";
    uint32_t proposee = 0;
    CoquilleEcrans.ChoixCouleurOffert = [] { return true; };
    CoquilleEcrans.ChoisirCouleur = [&](uint32_t& c) {
        proposee = c;
        c = 0x0000FF00;
        return true;
    };
    ASSERT_TRUE(RegistreCoquille().Active(kCouleur));
    const uint32_t avantFrancais = couleur(metaFrancais);
    const uint32_t avantMaths = couleur(metaMaths);
    ASSERT_TRUE(RegistreCoquille().Executer(kCouleur));
    QApplication::processEvents();
    EXPECT_EQ(proposee, avantMaths) << "opened on the colour of the selected subject's reference subject";
    EXPECT_EQ(couleur(metaMaths), 0x0000FF00u);
    EXPECT_EQ(couleur(metaFrancais), avantFrancais);

    // the reference subject of French picked in the chooser, then Validate
    bool choisi = false;
    test::Repondeur<TFicheSelection> choix([&](TFicheSelection* f) {
        const int p = PositionElementSelection(metaFrancais);
        ASSERT_GT(p, 0);
        auto* l = f->ListeSelection;
        vcl::TRect r;
        l->RectangleCellule(0, p + l->Liste->FixedRows() - 1, r);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {}, QPoint(r.Left + 40, (r.Top + r.Bottom) / 2));
        QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
        choisi = true;
    });
    ASSERT_TRUE(RegistreCoquille().Executer(kMeta));
    QApplication::processEvents();
    EXPECT_TRUE(choisi);
    EXPECT_EQ(meta(maths), metaFrancais);
    EXPECT_EQ(meta(francais), metaFrancais);
    test::SauverImage(&fenetre, "ListeMatieres-menu-equivalence");

    // greyed for a user who may not change the list
    ASSERT_TRUE(connexion.Connecter(essai::kConsultation));
    EXPECT_FALSE(RegistreCoquille().Active(kMeta));
    EXPECT_FALSE(RegistreCoquille().Active(kCouleur));
    ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
    EXPECT_FALSE(RegistreCoquille().Active(kMeta));
}

// Shown in a tab that asks for it, the period chooser docks at the left of the title, the count
// beside it; leaving the view takes it back.
TEST_F(ListeMatieres, PeriodeAncreeDansLeTitre) {
    VueRessourceCourante = kVueRessourceMatieres;
    RegistreCoquille().VueRessource(kVueRessourceMatieres).Activer(hote, 1);
    RegistreCoquille().VueRessource(kVueRessourceMatieres).Actualiser(0);
    QApplication::processEvents();
    ASSERT_TRUE(F()->PeriodeAncree);
    EXPECT_TRUE(PanelPeriodeAncre());
    ASSERT_NE(FicheAffichagePeriode, nullptr);
    EXPECT_EQ(FicheAffichagePeriode->PanelPeriode->parentWidget(), F()->PanelPeriode);
    EXPECT_TRUE(F()->PanelPeriode->isVisible());
    EXPECT_GT(F()->PanelPeriode->width(), 0);
    EXPECT_EQ(F()->LabelMatieres->x(), F()->PanelPeriode->width()) << "the count beside the chooser";
    test::SauverImage(&fenetre, "ListeMatieres-periode");
    RegistreCoquille().VueRessource(kVueRessourceMatieres).Desactiver();
    VueRessourceCourante = 0;
    EXPECT_FALSE(F()->PeriodeAncree);
    EXPECT_FALSE(PanelPeriodeAncre());
    // without the flag, none
    Montrer();
    EXPECT_FALSE(F()->PeriodeAncree);
    EXPECT_FALSE(F()->PanelPeriode->isVisible());
}

// Side by side, the two equivalence columns share "Équivalence" across their first title row: its
// letters cross the border between them. Apart, each title stays in its own cell.
TEST_F(ListeMatieres, TitreEquivalenceCommunAuxDeuxColonnes) {
    Montrer();
    auto* l = F()->ListeMatieres;
    ASSERT_TRUE(l->EstColonneNommeeAffichee("ColMatiereEquivalence"));
    ASSERT_TRUE(l->EstColonneNommeeAffichee("ColMatiereEquivalenceLong"));
    // dark pixels of the first title row within 6 pixels of the right border of the column, the
    // grid line itself left out
    auto encre = [&](const char* colonne) {
        vcl::TRect r;
        l->RectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, 0, r);
        const QImage image = l->Liste->Client()->grab().toImage();
        int n = 0;
        for (int x = r.Right - 7; x <= r.Right + 7; ++x) {
            if (x >= r.Right - 1 && x <= r.Right + 1) continue;
            for (int y = r.Top + 1; y < r.Bottom - 1; ++y)
                if (x >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 100) ++n;
        }
        return n;
    };
    l->DeplacerColonneNommee("ColMatiereEquivalenceLong", l->LireRangColonneNommee("ColMatiereEquivalence") + 1);
    QApplication::processEvents();
    EXPECT_GT(encre("ColMatiereEquivalence"), 0) << "the shared title crosses the border";
    test::SauverImage(&fenetre, "ListeMatieres-equivalence");
    l->DeplacerColonneNommee("ColMatiereEquivalenceLong", 1);
    QApplication::processEvents();
    EXPECT_EQ(encre("ColMatiereEquivalence"), 0) << "alone, its title stays inside";
}

} // namespace
} // namespace tvl
