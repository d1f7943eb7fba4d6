// The line records of the text import and what the value stores do with each field: the nine slot
// tables and the catalogue's fields that fill them, the cleaning of a value as a table of cases, a
// real file read through the program's catalogue in a preview (cells as read, corrected ones in red
// italics with their hint, a column without field grey and silent, a password masked) and in a real
// run (the slots filled, no cell recorded), and the hint window of the preview.
#include "imports/texte/LignesImport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "controls/Ecran.h"
#include "imports/texte/GestionnairesImport.h"
#include "imports/texte/ListeDonneesImportExport.h"
#include "imports/texte/VclImportExport.h"
#include "objectdb/Traduction.h"

namespace tvl {
namespace {

class LignesImportEssai : public ::testing::Test {
protected:
    void SetUp() override {
        dejaFait_ = ListeDonneesImportExport() != nullptr;
        if (!dejaFait_) InitialiserListeDonneesImportExport();
        ListeDonneesImportExport()->Reinitialiser();
        LibererApercu();
    }
    void TearDown() override {
        for (auto& d : ListeDonneesImportExport()->Donnees) d->SetComposantImport(nullptr);
        ListeDonneesImportExport()->Reinitialiser();
        LibererApercu();
        EtatPasseImport().Ligne.reset();
        if (!dejaFait_) FinaliserListeDonneesImportExport();
    }

    // The kind's columns declared on the component, up to `colonnes`, then the file read as the
    // assistant reads it: each line's slots kept as the line handler sees them at its end.
    std::vector<std::map<int32_t, std::string>> Lire(int32_t genre, const std::string& contenu, bool apercu, int32_t colonnes) {
        TDonneeImportExport& d = *ListeDonneesImportExport()->DonneeParIdent(genre);
        chemin_ = dossier_.filePath("eleves.csv").toStdString();
        std::ofstream(chemin_, std::ios::binary) << contenu;
        TVyxFichierImport c;
        d.SetComposantImport(&c);
        ListeDonneesImportExport()->PreparerColonnes(d, kSensImport, colonnes, 7, TraiterColonneNonPlacee);
        c.SetNomFichier(chemin_);
        c.SetSeparateur(";");
        c.Visualisation = apercu;
        if (apercu) CreerApercu();
        std::vector<std::map<int32_t, std::string>> lignes;
        c.SurDebutImport = [genre](TVyxFichierImport& i) { CommencerPasseImport(i, genre); };
        c.SurDebutDeLigne = [genre](TVyxFichierImport&) {
            EtatPasseImport().Ligne = std::make_unique<LigneImport>(GenreLigneDuGenreImport(genre));
        };
        c.SurFinDeLigne = [&lignes](TVyxFichierImport& i) {
            std::map<int32_t, std::string> l;
            const LigneImport& v = *EtatPasseImport().Ligne;
            for (int32_t s = 0; s < v.NombreCases(); ++s)
                if (v.Donne(s)) l[s] = v.Valeur(s);
            lignes.push_back(l);
            EtatPasseImport().Ligne.reset();
            TerminerLigneImport(i);
        };
        c.Importer(0);
        EXPECT_EQ(c.Erreur, ieTermine);
        d.SetComposantImport(nullptr);
        return lignes;
    }

    bool dejaFait_ = false;
    QTemporaryDir dossier_;
    std::string chemin_;
};

// Each table's slot count and record size; every import field of the pupils' kinds lands in the slot
// of its name, and so does every named field of the other kinds (their "Ident" column is read by no
// handler: slot 0).
TEST_F(LignesImportEssai, LesNeufTablesEtLesChampsQuiLesRemplissent) {
    struct Cas {
        GenreLigneImport Genre;
        size_t Cases;
        const char* Derniere;
        int32_t MaximumDerniere;
    };
    const Cas cas[] = {
        {GenreLigneImport::Eleve, 101, "ColEleveNumeroGEP", 4},     {GenreLigneImport::Matiere, 6, "ColMatiereEquivalenceLong", 30},
        {GenreLigneImport::Professeur, 26, "ColProfDiscipline", 15}, {GenreLigneImport::Classe, 16, "ColClasseFamille", 16},
        {GenreLigneImport::Groupe, 5, "ColGroupeNotation", 14},      {GenreLigneImport::Service, 13, "ColServiceJeuCoefficient", 2},
        {GenreLigneImport::Personnel, 21, "ColPersonnelCorrespParentEleve", 1},
        {GenreLigneImport::Inspecteur, 16, "ColInspecteurMotDePasse", 12},
        {GenreLigneImport::MaitreDeStage, 22, "ColMaitreDeStageNoNatEleve", 13},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Derniere);
        const auto cases = CasesLigneImport(c.Genre);
        ASSERT_EQ(cases.size(), c.Cases);
        EXPECT_EQ(LigneImport(c.Genre).NombreCases(), int32_t(c.Cases));
        // a record of short strings of 255 characters and their length byte
        EXPECT_EQ(c.Cases * 256, size_t(std::vector<size_t>{25856, 1536, 6656, 4096, 1280, 3328, 5376, 4096, 5632}[size_t(c.Genre)]));
        EXPECT_STREQ(cases.back().Nom, c.Derniere);
        EXPECT_EQ(cases.back().Maximum, c.MaximumDerniere);
        EXPECT_EQ(CaseLigneImportParNom(c.Genre, cases.back().Nom), int32_t(c.Cases - 1));
    }
    EXPECT_EQ(CaseLigneImportParNom(GenreLigneImport::Eleve, "ColELeveTelPort"), ColELeveTelPort);
    EXPECT_EQ(CaseLigneImportParNom(GenreLigneImport::Eleve, "coleleveNom"), 0) << "names compare exactly";
    EXPECT_EQ(CasesLigneImport(GenreLigneImport::Eleve)[ColEleveGroupes].Maximum, 255);

    for (const int32_t genre : {kGenreImportMatieres, kGenreImportProfesseurs, kGenreImportClasses, kGenreImportGroupes,
                                kGenreImportEleves, kGenreImportServices, kGenreImportGroupesEleves, kGenreImportMaitresDeStage,
                                kGenreImportEntreprises, kGenreImportPersonnels, kGenreImportInspecteurs}) {
        TDonneeImportExport* d = ListeDonneesImportExport()->DonneeParIdent(genre);
        ASSERT_NE(d, nullptr) << genre;
        d->ParcourirChampsSens(kSensImport, true, true, true, [&](TChampImportExport& champ) {
            SCOPED_TRACE(champ.Nom);
            EXPECT_NE(champ.Traitement[kSensImport], nullptr) << "every import field has its kind's store";
            const int32_t c = CaseLigneImportParNom(GenreLigneDuGenreImport(genre), champ.Nom);
            if (champ.Nom != "Ident" && (genre == kGenreImportEleves || genre == kGenreImportGroupesEleves)) {
                EXPECT_GT(c, 0);
            }
            return false;
        });
    }
}

TEST(NettoyerValeur, CasDuNettoyage) {
    const std::string quarante(40, 'x');
    struct Cas {
        const char* Nom;
        std::string Texte;
        int32_t Minimum, Maximum;
        uint8_t Code;
        std::string Resultat;
    };
    const Cas cas[] = {
        {"untouched", "MARTIN", 0, 25, kValeurIntacte, "MARTIN"},
        {"two leading spaces", "  MARTIN", 0, 25, kValeurBlancsRetires, "MARTIN"},
        {"a trailing space", "MARTIN ", 0, 25, kValeurBlancsRetires, "MARTIN"},
        {"only blanks: empty, code 5", "   ", 0, 25, kValeurBlancsRetires, ""},
        {"a tab at an end goes without code 5", "\tMARTIN\t", 0, 25, kValeurIntacte, "MARTIN"},
        {"40 characters in 30", quarante, 0, 30, kValeurCoupee, std::string(30, 'x')},
        {"cut from the text as received, then trimmed", " " + std::string(29, 'y') + "zzz", 0, 30, kValeurCoupee, std::string(29, 'y')},
        {"blanks first, then the length", "  " + std::string(30, 'x') + " ", 0, 30, kValeurBlancsRetires, std::string(30, 'x')},
        {"empty", "", 0, 25, kValeurIntacte, ""},
        {"a control in the middle stays", "A\x01" "B", 0, 25, kValeurIntacte, "A\x01" "B"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        std::string r = "avant";
        EXPECT_EQ(NettoyerValeur(c.Texte, true, c.Minimum, r, c.Maximum), c.Code);
        EXPECT_EQ(r, c.Resultat);
    }
    // below the minimum the result is left as it was
    std::string r = "avant";
    EXPECT_EQ(NettoyerValeur(" ab ", true, 3, r, 25), kValeurTropCourte);
    EXPECT_EQ(r, "avant");
    // without trimming the blanks stay
    EXPECT_EQ(NettoyerValeur(" ab ", false, 0, r, 25), kValeurIntacte);
    EXPECT_EQ(r, " ab ");
}

// A pupils' file previewed through the program's catalogue: the values filed cleaned, each cell as
// read, a name with two leading spaces and a name too long for its slot corrected (red italics, the
// "corrected" title and its detail), the column left without field grey, silent and outside; then
// the same file in a real run: the same slots, no cell recorded.
TEST_F(LignesImportEssai, ApercuPuisVraiePasse) {
    TDonneeImportExport& eleves = *ListeDonneesImportExport()->DonneeParIdent(kGenreImportEleves);
    // the birth date's column (3) holds no field
    TChampImportExport* naissance = eleves.ChampParNom("ColEleveNaissance");
    ASSERT_NE(naissance, nullptr);
    naissance->SetPosition(kSensImport, 0, 0);
    const std::string longNom(40, 'L');
    const std::string contenu = "  MARTIN;Lea;06/05/2011;4A\r\n" + longNom + ";Paul;02/01/2010; 4B \r\n";

    const auto apercu = Lire(kGenreImportEleves, contenu, true, 4);
    ASSERT_EQ(apercu.size(), 2u);
    EXPECT_EQ(apercu[0].at(ColEleveNom), "MARTIN");
    EXPECT_EQ(apercu[0].at(ColElevePrenom), "Lea");
    EXPECT_EQ(apercu[0].at(ColEleveClasse), "4A");
    EXPECT_EQ(apercu[0].count(ColEleveNaissance), 0u) << "a column without field files nothing";
    EXPECT_EQ(apercu[1].at(ColEleveNom), std::string(25, 'L'));
    EXPECT_EQ(apercu[1].at(ColEleveClasse), "4B");
    EXPECT_EQ(EtatPasseImport().NumeroLigne, 3);
    EXPECT_EQ(EtatPasseImport().NombreColonnesApercu, 4);

    ASSERT_NE(ApercuImport(), nullptr);
    EXPECT_EQ(ApercuImport()->NombreCellules(), 8u);
    EXPECT_EQ(ApercuImport()->DerniereLigne(), 2);
    const std::string corrige = TraduireCle("EcnImportErreurChampCorrige");
    struct Cas {
        int32_t Ligne, Colonne;
        std::string Texte;
        bool Grise, Rouge;
        std::string Bulle;
    };
    const Cas cas[] = {
        {1, 1, "  MARTIN", false, true, corrige + "\r\n" + TraduireCle("EcnImportErreurBlancsEnBoutDeChaine")},
        {1, 2, "Lea", false, false, ""},
        {1, 3, "06/05/2011", true, false, ""},
        {1, 4, "4A", false, false, ""},
        {2, 1, longNom, false, true, corrige + "\r\n" + TraduireCle("EcnImportErreurChampTropLong")},
        {2, 4, " 4B ", false, true, corrige + "\r\n" + TraduireCle("EcnImportErreurBlancsEnBoutDeChaine")},
        // a cell the file does not have: empty; outside when no field stands there
        {3, 1, "", false, false, ""},
        {3, 3, "", true, false, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.Ligne) + "," + std::to_string(c.Colonne));
        const bool place = eleves.ChampALaPosition(kSensImport, 0, c.Colonne) != nullptr;
        const TAspectCelluleApercu a = AspectCelluleApercu(c.Ligne, c.Colonne, place);
        EXPECT_EQ(a.Texte, c.Texte);
        EXPECT_EQ(a.Grise, c.Grise);
        EXPECT_EQ(a.RougeItalique, c.Rouge);
        EXPECT_EQ(BulleCelluleApercu(c.Colonne, c.Ligne), c.Bulle);
    }
    const TCelluleApercu* hors = ApercuImport()->Cellule(1, 3);
    ASSERT_NE(hors, nullptr);
    EXPECT_TRUE(hors->HorsCatalogue);
    EXPECT_FALSE(hors->Corrigee);

    LibererApercu();
    const auto vraie = Lire(kGenreImportEleves, contenu, false, 4);
    EXPECT_EQ(vraie, apercu) << "a real run files the same values";
    EXPECT_EQ(ApercuImport(), nullptr) << "a real run records no cell";
}

// A value made only of blanks is filed empty, and its cell shows the blanks as read, corrected; the
// "empty" text is only for a corrected cell whose text is empty.
TEST_F(LignesImportEssai, UneValeurVideeParLeNettoyage) {
    const auto lignes = Lire(kGenreImportEleves, "DURAND;   ;01/01/2010\r\n", true, 3);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].count(ColElevePrenom), 0u);
    const TAspectCelluleApercu a = AspectCelluleApercu(1, 2, true);
    EXPECT_EQ(a.Texte, "   ");
    EXPECT_TRUE(a.RougeItalique);
    ApercuImport()->PreparerCellule("", 5, 2, false);
    ApercuImport()->SignalerErreurCellule("t", "d");
    ASSERT_TRUE(ApercuImport()->AjouterCellule());
    EXPECT_FALSE(ApercuImport()->AjouterCellule()) << "one cell per line and column";
    EXPECT_EQ(AspectCelluleApercu(5, 2, true).Texte, TraduireCle("EcnImportVide2"));
}

// The teachers' web password is previewed masked, whatever its length, and filed as read.
TEST_F(LignesImportEssai, UnMotDePasseMasqueDansLApercu) {
    TDonneeImportExport& profs = *ListeDonneesImportExport()->DonneeParIdent(kGenreImportProfesseurs);
    TChampImportExport* mdp = profs.ChampParNom("ColProfMotDePasseInternet");
    ASSERT_NE(mdp, nullptr);
    const int32_t colonne = mdp->Position(kSensImport, 0);
    ASSERT_GT(colonne, 0);
    std::string ligne;
    for (int32_t c = 1; c <= colonne; ++c) ligne += (c == colonne ? std::string("s3cr3t!") : "v" + std::to_string(c)) + ";";
    const auto lignes = Lire(kGenreImportProfesseurs, ligne + "\r\n", true, colonne);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].at(CaseLigneImportParNom(GenreLigneImport::Professeur, "ColProfMotDePasseInternet")), "s3cr3t!");
    const TCelluleApercu* cellule = ApercuImport()->Cellule(1, colonne);
    ASSERT_NE(cellule, nullptr);
    EXPECT_EQ(cellule->Valeur, "********");
    EXPECT_EQ(AspectCelluleApercu(1, colonne, true).Texte.find("s3cr3t"), std::string::npos);
}

// The hint window: a title alone is drawn whole in bold; a title and a detail take the detail's
// lines below; the window is as wide as the wider part plus 6.
TEST(ErreurHintWindow, TitreEtDetail) {
    TErreurHintWindow w;
    EXPECT_EQ(TErreurHintWindow::DecouperHint("Valeur corrig\xE9" "e"), std::make_pair(std::string("Valeur corrig\xE9" "e"), std::string()));
    EXPECT_EQ(TErreurHintWindow::DecouperHint("A\r\nB\r\nC"), std::make_pair(std::string("A"), std::string("B\r\nC")));
    const std::string titre = TraduireCle("EcnImportErreurChampCorrige");
    const QRect seul = w.CalcHintRect(300, titre);
    const QRect deux = w.CalcHintRect(300, titre + "\r\n" + TraduireCle("EcnImportErreurChampTropLong"));
    EXPECT_EQ(seul.topLeft(), QPoint(0, 0));
    EXPECT_GT(deux.height(), seul.height());
    EXPECT_LE(deux.width(), 300 + 6);
    QFont gras = w.font();
    gras.setBold(true);
    EXPECT_EQ(seul.width(), QFontMetrics(gras).boundingRect(QRect(0, 0, 300, 100000), Qt::TextWordWrap, vcl::AnsiToQString(titre)).width() + 6);

    w.ActiverHint(QPoint(10, 10), titre + "\r\n" + TraduireCle("EcnImportErreurBlancsEnBoutDeChaine"));
    EXPECT_TRUE(w.isVisible());
    test::SauverImage(&w, "lignes-import-bulle-sans-utilisateur");
    w.ActiverHint(QPoint(10, 10), "");
    EXPECT_FALSE(w.isVisible());
}

} // namespace
} // namespace tvl
