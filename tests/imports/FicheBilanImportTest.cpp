// The end-of-import report shared by the imports, over a school base open on disk, the supervisor
// logged in: every section from a filled report (counts, each matching report, each refused change
// with its pupil and reason, each line's outcome and each record made on the way with its file and
// line, each record not written with its file and line), a long list scrolled
// with the keyboard, Échap closing it; the two pupil lists taken from the base (the pupils created,
// the current pupils the extract does not hold, in name order, none marked); the report and the two
// lists printed from the report's button to the office printer and read back.
#include "imports/common/FicheBilanImport.h"
#include "imports/common/ImpBilanImport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "SconetBaseOuverte.h"
#include "controls/Ecran.h"
#include "controls/LiensCoquille.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/Modules.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/ModulesPrint.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

class FicheBilanImportEcran : public SconetBaseOuverte {
protected:
    static void SetUpTestSuite() { impression_.Initialiser({ModulesPrint()}); }
    static void TearDownTestSuite() { impression_.Finaliser(); }

    test::ImprimantesEssai imprimantes_;
    test::MessagesScriptes messages_;
    uint32_t classe_ = 0;

    void SetUp() override {
        SconetBaseOuverte::SetUp();
        ViderOptions();
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
        ASSERT_TRUE(CreerClasse("4A"));
        classe_ = StockageNumeroRecordCourant(UniteClasses().Table());
    }
    void TearDown() override {
        LibererFichesOuvertes();
        ViderOptions();
        SconetBaseOuverte::TearDown();
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impImportNouveauxElevesGEP")) p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& texte) { return win::Cp1252ToUtf8(texte); }
    static bool Contient(const std::string& texte, const std::string& mot) { return texte.find(U(mot)) != std::string::npos; }

    // A pupil of the class, historical when asked; its record number.
    uint32_t Eleve(const std::string& nom, const std::string& prenom, bool historique = false) {
        EXPECT_TRUE(CreerEleve(nom, prenom, classe_, EncoderDate(2012, 3, 4)));
        const uint32_t n = StockageNumeroRecordCourant(UniteEleves().Table());
        if (historique) {
            EXPECT_TRUE(ModifierHistoriqueEleve(true));
        }
        return n;
    }

    // The report opened as the transfer opens it, `agir` working it.
    static void Afficher(const TBilanImport& bilan, const std::function<void(TFicheBilanImport&)>& agir) {
        int vus = 0;
        {
            test::Repondeur<TFicheBilanImport> r([&](TFicheBilanImport* f) {
                ++vus;
                agir(*f);
                if (f->isVisible()) QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
            });
            AfficherBilanImport(bilan);
        }
        EXPECT_EQ(vus, 1);
    }
    static std::vector<std::string> Lignes(const TFicheBilanImport& f) {
        std::vector<std::string> v;
        for (int i = 0; i < f.Liste->rowCount(); ++i) v.push_back(f.TexteLigne(i));
        return v;
    }
    static std::string Titres(const TFicheBilanImport& f) {
        std::string t;
        for (int i = 0; i < f.Liste->rowCount(); ++i)
            if (f.EstTitreSection(i)) t += f.TexteLigne(i) + ";";
        return t;
    }

    static inline SequenceModules impression_;
};

std::vector<std::string> NomsBilan(const std::vector<EleveImportImprime>& v) {
    std::vector<std::string> n;
    for (const EleveImportImprime& e : v) {
        n.push_back(e.Nom + " " + e.Prenom);
        EXPECT_FALSE(e.ASupprimer) << n.back();
    }
    return n;
}

// The lists of the printout: created pupils on the left, in name order whatever the report's order;
// on the right the current pupils neither created, updated nor found unchanged; a historical pupil
// is not one of the base's current pupils.
TEST_F(FicheBilanImportEcran, ListesDeLImpression) {
    const uint32_t fabre = Eleve("FABRE", "Fanny"), adam = Eleve("ADAM", "Anne"), bernard = Eleve("BERNARD", "Bruno"),
                   charles = Eleve("CHARLES", "Chloe"), dupont = Eleve("DUPONT", "Denis");
    Eleve("AARON", "Zoe");
    Eleve("ECHO", "Eve", true);
    (void)dupont;
    struct Cas {
        const char* Nom;
        TBilanImport Bilan;
        std::vector<std::string> Nouveaux, Absents;
    };
    TBilanImport plein;
    plein.ElevesCrees = {fabre, adam};
    plein.ElevesMisAJour = {bernard};
    plein.ElevesInchanges = {charles};
    const Cas cas[] = {
        {"an import that created, updated and found pupils", plein, {"ADAM Anne", "FABRE Fanny"}, {"AARON Zoe", "DUPONT Denis"}},
        {"an import that held none of the base's pupils", {}, {}, {"AARON Zoe", "ADAM Anne", "BERNARD Bruno", "CHARLES Chloe",
                                                                    "DUPONT Denis", "FABRE Fanny"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const ListesNouveauxEleves l = ListesBilanImport(c.Bilan);
        EXPECT_EQ(l.Origine, TOrigineNouveauxEleves::Extrait);
        EXPECT_EQ(NomsBilan(l.Nouveaux), c.Nouveaux);
        EXPECT_EQ(NomsBilan(l.Absents), c.Absents);
    }
}

// Every section of a filled report, in order, with its counts and its lines; the many records not
// written scroll, and the last is reached with the keyboard.
TEST_F(FicheBilanImportEcran, ToutesLesSectionsEtUneLongueListe) {
    TBilanImport b;
    b.ElevesCrees = {11, 12, 13};
    b.ElevesMisAJour = {21, 22};
    b.ElevesInchanges = {31};
    b.PropositionsAcceptees = 4;
    b.PropositionsRefusees = 1;
    b.SignalementsCorrespondance = {
        {MotifSignalementCorrespondance::IdentiteEnDouble, "MARTIN", "L\xE9" "a", EncoderDate(2011, 5, 6), 0},
        {MotifSignalementCorrespondance::CreationRefusee, "PETIT", "Paul", EncoderDate(2010, 1, 2), 7},
    };
    b.ResponsablesCrees = 5;
    b.ResponsablesReecrits = 2;
    b.TelephonesContacts = 3;
    b.ClassesAppariees = 6;
    b.ClassesCreees = 2;
    b.GroupesApparies = 1;
    b.GroupesCrees = 8;
    b.ChangementsAppliques = 9;
    b.ChangementsRefuses = {{42, true, "DURAND Paul", "Classe 4A -> Classe 3B", "notes dat\xE9" "es dans la p\xE9riode"}};
    const int kRejets = 120;
    for (int i = 1; i <= kRejets; ++i)
        b.Rejets.push_back({"Eleves.xml", 100 + i, "El\xE8ve " + std::to_string(i) + " : date de naissance invalide"});
    b.Rejets.push_back({"", 0, "Responsable sans fichier"});

    Afficher(b, [&](TFicheBilanImport& f) {
        const std::vector<std::string> l = Lignes(f);
        auto trouve = [&](const std::string& texte) { return std::find(l.begin(), l.end(), texte) != l.end(); };
        auto compte = [&](const char* cle, int n) { return TraduireCle(cle) + " " + std::to_string(n); };
        EXPECT_EQ(Titres(f), TraduireCle("EcnBilanImportEleves") + ";" + TraduireCle("EcnBilanImportResponsables") + ";" +
                                 TraduireCle("EcnBilanImportClassesGroupes") + ";" +
                                 TraduireCle("EcnBilanImportChangements") + ";" + TraduireCle("EcnBilanImportRejets") + ";");
        struct Attendu {
            const char* Cle;
            int N;
        };
        for (const Attendu& a : {Attendu{"EcnBilanImportElevesCrees", 3}, {"EcnBilanImportElevesMisAJour", 2},
                                 {"EcnBilanImportElevesInchanges", 1}, {"EcnBilanImportPropositions", 5},
                                 {"EcnBilanImportPropositionsAcceptees", 4},
                                 {"EcnBilanImportPropositionsRefusees", 1}, {"EcnBilanImportResponsablesCrees", 5},
                                 {"EcnBilanImportResponsablesReecrits", 2}, {"EcnBilanImportTelephonesContacts", 3},
                                 {"EcnBilanImportClassesAppariees", 6}, {"EcnBilanImportClassesCreees", 2},
                                 {"EcnBilanImportGroupesApparies", 1}, {"EcnBilanImportGroupesCrees", 8},
                                 {"EcnBilanImportChangementsAppliques", 9}, {"EcnBilanImportChangementsRefuses", 1}})
            EXPECT_TRUE(trouve(compte(a.Cle, a.N))) << a.Cle;
        EXPECT_TRUE(trouve("    MARTIN L\xE9" "a (06/05/2011) : " + TraduireCle("EcnBilanImportIdentiteEnDouble")));
        EXPECT_TRUE(trouve("    PETIT Paul (02/01/2010) : " + TraduireCle("EcnBilanImportCreationRefusee")));
        EXPECT_TRUE(trouve("    DURAND Paul : Classe 4A -> Classe 3B : notes dat\xE9" "es dans la p\xE9riode"));
        EXPECT_TRUE(trouve("El\xE8ve 1 : date de naissance invalide | Eleves.xml, ligne 101"));
        EXPECT_TRUE(trouve("Responsable sans fichier")) << "a record with no file shows no place";
        EXPECT_FALSE(trouve(TraduireCle("EcnBilanImportAucunRejet")));
        // the records in the report's order, the last one at the end
        EXPECT_EQ(l[l.size() - 2], "El\xE8ve 120 : date de naissance invalide | Eleves.xml, ligne 220");
        EXPECT_EQ(l.back(), "Responsable sans fichier");
        // the section's rows come after its title, before the next one
        auto rang = [&](const std::string& t) { return int(std::find(l.begin(), l.end(), t) - l.begin()); };
        EXPECT_LT(rang(TraduireCle("EcnBilanImportChangements")), rang("    DURAND Paul : Classe 4A -> Classe 3B : notes dat\xE9" "es dans la p\xE9riode"));
        EXPECT_LT(rang("    DURAND Paul : Classe 4A -> Classe 3B : notes dat\xE9" "es dans la p\xE9riode"), rang(TraduireCle("EcnBilanImportRejets")));
        test::SauverImage(&f, "bilan-import-eleves-superviseur");

        QScrollBar* barre = f.Liste->verticalScrollBar();
        ASSERT_GT(barre->maximum(), 0) << "the list does not scroll";
        EXPECT_EQ(barre->value(), 0);
        f.Liste->setFocus();
        QTest::keyClick(f.Liste, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(f.Liste->currentRow(), f.Liste->rowCount() - 1);
        EXPECT_EQ(barre->value(), barre->maximum());
        test::SauverImage(&f, "bilan-import-eleves-fin-superviseur");
        // Échap closes it
        f.activateWindow();
        ASSERT_EQ(f.ModalResult(), vcl::mrNone);
        QTest::keyClick(f.Liste, Qt::Key_Escape);
        EXPECT_EQ(f.ModalResult(), vcl::mrOk);
    });
    EXPECT_TRUE(messages_.Textes.empty());
}

// An import that left nothing out says so, and every count reads 0.
TEST_F(FicheBilanImportEcran, RienDeRefuse) {
    Afficher({}, [](TFicheBilanImport& f) {
        const std::vector<std::string> l = Lignes(f);
        EXPECT_EQ(l.back(), TraduireCle("EcnBilanImportAucunRejet"));
        EXPECT_NE(std::find(l.begin(), l.end(), TraduireCle("EcnBilanImportElevesCrees") + " 0"), l.end());
        EXPECT_EQ(f.Liste->verticalScrollBar()->maximum(), 0) << "a short report fits";
    });
}

// An import that follows its lines gives each line's outcome with its file and line, and the records it
// made on the way, between the changes and the records not written; an import that does not (the
// extracts above) shows neither section. The same rows go to the printout, under the title given.
TEST_F(FicheBilanImportEcran, LignesUneParUneEtEnregistrementsFaitsEnChemin) {
    TBilanImport b;
    const std::string f = "eleves.csv";
    struct CasLigne {
        int32_t Ligne;
        IssueLigneImport Issue;
        const char* Enregistrement;
        const char* Raison;
        const char* Cle;
    };
    const CasLigne lignes[] = {
        {2, IssueLigneImport::Creee, "MARTIN Lea (06/05/2011)", "", "EcnBilanImportIssueCreee"},
        {3, IssueLigneImport::MiseAJour, "DURAND Paul (02/01/2010)", "", "EcnBilanImportIssueMiseAJour"},
        {4, IssueLigneImport::Inchangee, "PETIT Zoe (03/03/2011)", "", "EcnBilanImportIssueInchangee"},
        {5, IssueLigneImport::PropositionAcceptee, "ROUX Ines (04/04/2011)", "", "EcnBilanImportIssuePropositionAcceptee"},
        {6, IssueLigneImport::PropositionRefusee, "ROUX Ines (05/04/2011)", "", "EcnBilanImportIssuePropositionRefusee"},
        {7, IssueLigneImport::Ecartee, "BLANC Eva", "date de naissance illisible : 9/14/2005", "EcnBilanImportIssueEcartee"},
    };
    for (const CasLigne& c : lignes) b.Traiter(f, c.Ligne, c.Issue, c.Enregistrement, c.Raison);
    struct CasFait {
        GenreFaitEnChemin Genre;
        const char* Nom;
        const char* Cle;
    };
    const CasFait faits[] = {{GenreFaitEnChemin::Classe, "6C", "EcnBilanImportFaitClasse"},
                             {GenreFaitEnChemin::Groupe, "LATIN", "EcnBilanImportFaitGroupe"},
                             {GenreFaitEnChemin::Lieu, "BREST", "EcnBilanImportFaitLieu"},
                             {GenreFaitEnChemin::Pays, "ITALIE", "EcnBilanImportFaitPays"},
                             {GenreFaitEnChemin::Mef, "6EME BILANGUE", "EcnBilanImportFaitMef"},
                             {GenreFaitEnChemin::Regime, "INTERNE", "EcnBilanImportFaitRegime"},
                             {GenreFaitEnChemin::Matiere, "OCCITAN", "EcnBilanImportFaitMatiere"}};
    for (const CasFait& c : faits) b.FaitEnChemin(c.Genre, c.Nom, f, 9);
    b.Rejeter(f, 8, "BRUN Max : plus de 255 champs");

    std::vector<LigneBilanImprimee> rapport;
    Afficher(b, [&](TFicheBilanImport& fiche) {
        const std::vector<std::string> l = Lignes(fiche);
        auto rang = [&](const std::string& t) { return int(std::find(l.begin(), l.end(), t) - l.begin()); };
        EXPECT_EQ(Titres(fiche), TraduireCle("EcnBilanImportEleves") + ";" + TraduireCle("EcnBilanImportResponsables") + ";" +
                                     TraduireCle("EcnBilanImportClassesGroupes") + ";" + TraduireCle("EcnBilanImportChangements") +
                                     ";" + TraduireCle("EcnBilanImportLignes") + ";" + TraduireCle("EcnBilanImportFaitsEnChemin") +
                                     ";" + TraduireCle("EcnBilanImportRejets") + ";");
        int precedent = rang(TraduireCle("EcnBilanImportLignes"));
        for (const CasLigne& c : lignes) {
            const std::string attendu = TraduireCle(c.Cle) + " : " + c.Enregistrement + (*c.Raison ? std::string(" : ") + c.Raison : "") +
                                        " | eleves.csv, ligne " + std::to_string(c.Ligne);
            SCOPED_TRACE(attendu);
            const int r = rang(attendu);
            ASSERT_LT(r, int(l.size()));
            EXPECT_GT(r, precedent) << "the lines in the file's order";
            precedent = r;
        }
        for (const CasFait& c : faits) {
            const int r = rang(TraduireCle(c.Cle) + " " + c.Nom + " | eleves.csv, ligne 9");
            EXPECT_GT(r, rang(TraduireCle("EcnBilanImportFaitsEnChemin"))) << c.Nom;
            EXPECT_LT(r, rang(TraduireCle("EcnBilanImportRejets"))) << c.Nom;
        }
        EXPECT_EQ(l.back(), "BRUN Max : plus de 255 champs | eleves.csv, ligne 8");
        test::SauverImage(&fiche, "bilan-import-lignes-superviseur");
        rapport = fiche.LignesRapport();
    });
    EXPECT_EQ(rapport.size(), LignesBilanImport(b).size()) << "the screen lists the report's rows, no more";
    for (size_t i = 0; i < rapport.size() && i < LignesBilanImport(b).size(); ++i) {
        EXPECT_EQ(rapport[i].Texte, LignesBilanImport(b)[i].Texte);
        EXPECT_EQ(rapport[i].Source, LignesBilanImport(b)[i].Source);
        EXPECT_EQ(rapport[i].Section, LignesBilanImport(b)[i].Section);
    }

    bool imprime = false;
    {
        test::Repondeur<TFicheImpBilanImport> r([&](TFicheImpBilanImport* fi) {
            QTest::mouseClick(fi->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            imprime = fi->DernierPassage.Imprime;
            if (fi->isVisible()) fi->Close();
        });
        ImprimerBilanImport(LignesBilanImport(b), "GepBilanTitre");
    }
    ASSERT_TRUE(imprime);
    const std::string p = test::PageImprimee(1);
    EXPECT_TRUE(Contient(p, TraduireCle("GepBilanTitre"))) << p;
    for (const char* t : {"MARTIN Lea (06/05/2011)", "date de naissance illisible : 9/14/2005", "6EME BILANGUE", "BRUN Max"})
        EXPECT_TRUE(Contient(p, t)) << t << "\n" << p;
    EXPECT_TRUE(messages_.Textes.empty());
}

// Imprimer prints the report itself: its sections, counts and the record not written with its file
// and line, in the report's order, then the two lists of the base's pupils (the pupils created, the
// current ones the extract does not hold); printed in black and white, the report stays open.
TEST_F(FicheBilanImportEcran, ImprimerLeRapportEtSesDeuxListes) {
    TBilanImport b;
    b.ElevesCrees = {Eleve("NOUVEAU", "Nina"), Eleve("ARRIVE", "Adrien")};
    b.ElevesMisAJour = {Eleve("CONNU", "Camille")};
    b.Rejets.push_back({"Eleves.xml", 214, "ZORRO Diego : date de naissance invalide"});
    Eleve("PARTI", "Pierre");
    Eleve("ANCIEN", "Antoine", true);
    bool imprime = false, resteOuvert = false;
    Afficher(b, [&](TFicheBilanImport& f) {
        test::Repondeur<TFicheImpBilanImport> r([&](TFicheImpBilanImport* fi) {
            QCheckBox* nb = fi->QRVCLImprimante1->CheckNoirEtBlanc;
            if (!nb->isChecked()) QTest::mouseClick(nb, Qt::LeftButton, {}, QPoint(6, nb->height() / 2));
            QTest::mouseClick(fi->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
            imprime = fi->DernierPassage.Imprime;
            if (fi->isVisible()) fi->Close();
        });
        QTest::mouseClick(f.BtnImprimer, Qt::LeftButton);
        resteOuvert = f.isVisible();
    });
    ASSERT_TRUE(imprime);
    EXPECT_TRUE(resteOuvert);
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string p = test::PageImprimee(1);
    // the report's rows in its order, the lists after them
    const std::vector<std::string> ordre = {TraduireCle("EcnBilanImportEleves"),
                                            TraduireCle("EcnBilanImportElevesCrees") + " 2",
                                            TraduireCle("EcnBilanImportElevesMisAJour") + " 1",
                                            TraduireCle("EcnBilanImportResponsables"),
                                            TraduireCle("EcnBilanImportRejets"),
                                            "ZORRO Diego : date de naissance invalide",
                                            TraduireCle("EcnMAJElevesPostImportGEPNouveauxEleves") + " 2",
                                            "ARRIVE Adrien",
                                            "NOUVEAU Nina",
                                            TraduireCle("EcnImpImportNouveauxElevesAbsentsExtrait") + " 1",
                                            "PARTI Pierre"};
    size_t depuis = 0;
    for (const std::string& t : ordre) {
        const std::string u = U(t);
        const size_t i = p.find(u, depuis);
        EXPECT_NE(i, std::string::npos) << u << "\n" << p;
        if (i != std::string::npos) depuis = i + u.size();
    }
    // the record's file and line on its own row
    const size_t rejet = p.find("ZORRO Diego");
    ASSERT_NE(rejet, std::string::npos);
    const std::string ligneRejet = p.substr(rejet, p.find('\n', rejet) - rejet);
    EXPECT_NE(ligneRejet.find("Eleves.xml"), std::string::npos) << ligneRejet;
    EXPECT_NE(ligneRejet.find("214"), std::string::npos) << ligneRejet;
    for (const char* nom : {"CONNU", "ANCIEN"}) EXPECT_FALSE(Contient(p, nom)) << nom << "\n" << p;
    test::Poppler("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                               QString::fromStdString(test::DossierArtefacts() + "/bilan-import-eleves-impression-superviseur")});
    EXPECT_TRUE(messages_.Textes.empty());
}

} // namespace
} // namespace tvl
