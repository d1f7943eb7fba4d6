// The averages table's text as the copy command puts it on the clipboard, over the averages' school
// of the marks tests (tests/marks/EcoleMoyennes.h): byte for byte against texts written out here,
// for one class, its year deployed by trimesters, its group, two classes compared, a class without
// pupils and no table at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/LiensCoquille.h"
#include "marks/EcoleMoyennes.h"
#include "results/core/CalculResultats.h"
#include "results/core/CopieResultatsGroupeClasse.h"
#include "tables/notes/TableauResultats.h"

using namespace tvl;

namespace {

class CopieResultatsEcole : public essai::EcoleDesMoyennes {
protected:
    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        vue_ = VueRessourceCourante;
        EtatTableauMoyennesCourant = &etat_;
        EtatTableauResultatsCourant = &etat_.Colonnes;
    }
    void TearDown() override {
        TableauMoyennesLiberer();
        EtatTableauMoyennesCourant = nullptr;
        EtatTableauResultatsCourant = nullptr;
        VueRessourceCourante = vue_;
        ConteneurResultatsAffiche = PeriodesMoyennesAffichees = false;
        essai::EcoleDesMoyennes::TearDown();
    }
    // The table of those classes or groups in that mode and period, then its text.
    std::optional<std::string> Copie(uint32_t vue, std::vector<uint32_t> ressources, uint8_t mode, uint32_t periode,
                                     const OptionsCopieResultats& options) {
        VueRessourceCourante = int(vue);
        ChoisirPeriodeCalcul(mode, periode);
        TableauMoyennesConstruire(ressources, true);
        SujetCopieResultats s{vue, ressources, "La periode", periode == kPeriodeAnnee};
        return TexteResultatsGroupeClasse(etat_, s, options);
    }

    TEtatTableauMoyennes etat_;
    int vue_ = 0;
};

// Tabs and CR LF written visibly in the texts below.
std::string Lignes(std::initializer_list<const char*> lignes) {
    std::string t;
    for (const char* l : lignes) {
        for (const char* c = l; *c; ++c) t += *c == '|' ? '\t' : *c;
        t += "\r\n";
    }
    return t;
}

struct CasCopie {
    const char* Cas;
    uint32_t Vue;
    bool DeuxClasses;
    uint8_t Mode;
    uint32_t Periode;
    bool Deploye;
    OptionsCopieResultats Options;
    std::string Attendu;
};

TEST_F(CopieResultatsEcole, TexteOctetPourOctet) {
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t autre = NumeroCourant(UniteClasses());
    NouveauService(francais, autre, 0, p2);
    const OptionsCopieResultats sansOption{true, false, false, false, false}, toutes{true, true, true, true, true};
    // the column titles and coefficients of the class; its T2 rows (D arrived in T2; C and D do no Latin)
    const char* titres = "|Moy. g\xE9n.|Francais - PREMIER P.|Latin - SECOND P.|Maths - PREMIER P.";
    const CasCopie cas[] = {
        {"une classe, trimestre 2, sans option", 3, false, 2, 2, false, sansOption,
         Lignes({"3A", "La periode", titres, "||1|1|1", "A |15,00|10,00|18,00|12,00", "B |12,50|14,00|11,00|10,00",
                 "C |11,34|14,00||08,67", "D |15,00|16,00||14,00", "", "Moyenne de la classe|13,46|13,50|14,50|11,17"})},
        // two pupils at 15.00 share the first rank, the next is third
        {"une classe, trimestre 2, rang et lignes du bas", 3, false, 2, 2, false, toutes,
         Lignes({"3A", "La periode", "|Rang|Moy. g\xE9n.|Francais - PREMIER P.|Latin - SECOND P.|Maths - PREMIER P.",
                 "|||1|1|1", "A |1|15,00|10,00|18,00|12,00", "B |3|12,50|14,00|11,00|10,00", "C |4|11,34|14,00||08,67",
                 "D |1|15,00|16,00||14,00", "", "Moyenne de la classe||13,46|13,50|14,50|11,17",
                 "Note m\xE9" "diane||13,75|14,00|14,50|11,00", "Note la plus haute||15,00|16,00|18,00|14,00",
                 "Note la plus basse||11,34|10,00|11,00|08,67"})},
        // no general average column: the rank, then the services; only the highest line asked
        {"une classe sans moyenne generale", 3, false, 2, 2, false, {false, true, false, true, false},
         Lignes({"3A", "La periode", "|Rang|Francais - PREMIER P.|Latin - SECOND P.|Maths - PREMIER P.", "||1|1|1",
                 "A |1|10,00|18,00|12,00", "B |3|14,00|11,00|10,00", "C |4|14,00||08,67", "D |1|16,00||14,00", "",
                 "Moyenne de la classe||13,50|14,50|11,17", "Note la plus haute||16,00|18,00|14,00"})},
        // each pupil's year row (mean of the trimesters 1, 1, 2 and the year over the services), then
        // his trimesters; the class's lines per trimester instead of the median, highest and lowest
        {"annee deployee par trimestres", 3, false, 1, kPeriodeAnnee, true, toutes,
         Lignes({"3A", "La periode", "|Rang|Moy. g\xE9n.||Francais - PREMIER P.|Latin - SECOND P.|Maths - PREMIER P.",
                 "||Trimestres|Services|1|1|1", "A |1|14,77|14,77|12,96|14,25|12,33", "Trimestre 1||16,08||13,83|15,00|13,33",
                 "Trimestre 2||15,00||10,00|18,00|12,00", "Trimestre 3||14,00||14,00|12,00|12,00",
                 "B |2|13,16|13,04|12,40|11,50|12,17", "Trimestre 1||11,14||11,60|09,00|10,67",
                 "Trimestre 2||12,50||14,00|11,00|10,00", "Trimestre 3||14,50||12,00|13,00|14,00",
                 "C |4|11,34|12,46|14,50||10,42", "Trimestre 1||14,00||15,00||13,00", "Trimestre 2||11,34||14,00||08,67",
                 "Trimestre 3||10,00||Disp||10,00", "D |3|12,33|12,34|12,00||12,67", "Trimestre 1||||||",
                 "Trimestre 2||15,00||16,00||14,00", "Trimestre 3||11,00||10,00||12,00", "",
                 "Moyenne de la classe||12,99|13,15|12,97|12,88|11,90", "||13,74||13,48|12,00|12,33",
                 "||13,46||13,50|14,50|11,17", "||12,38||12,00|12,50|12,00"})},
        // the year computed at once after a deployed one: no mean of the periods is left over
        {"annee sans deploiement apres l'annee deployee", 3, false, 2, kPeriodeAnnee, false, sansOption,
         Lignes({"3A", "La periode", "|Moy. g\xE9n.||Francais - PREMIER P.|Latin - SECOND P.|Maths - PREMIER P.",
                 "|Trimestres|Services|1|1|1", "A ||16,83|15,33|15,00|13,33", "B ||10,14|09,60|09,00|10,67",
                 "C ||14,00|15,00||13,00", "D |||||", "", "Moyenne de la classe||13,66|13,31|12,00|12,33"})},
        // the group's pupils with their class; its Latin is the class's service, so no column of its own
        {"le groupe", 4, false, 2, 2, false, toutes,
         Lignes({"LATIN", "La periode", "|Rang|Classe", "||", "A ||3A", "B ||3A", "", "Moyenne du groupe||",
                 "Note m\xE9" "diane||", "Note la plus haute||", "Note la plus basse||"})},
        // one row per class, one column per reference subject under its label (not its long one); no
        // name nor coefficient line, no general average of the classes
        {"deux classes comparees", 3, true, 2, 2, false, toutes,
         Lignes({"La periode", "|Rang|Moy. g\xE9n.|M0|M1|M2", "3A|1|13,46|13,50|11,17|14,50", "3B|||||", "",
                 "Moyenne des classes|||13,50|11,17|14,50", "Note m\xE9" "diane|||13,50|11,17|14,50",
                 "Note la plus haute|||13,50|11,17|14,50", "Note la plus basse|||13,50|11,17|14,50"})},
    };
    for (const CasCopie& c : cas) {
        SCOPED_TRACE(c.Cas);
        ConteneurResultatsAffiche = PeriodesMoyennesAffichees = c.Deploye;
        std::vector<uint32_t> ressources{c.Vue == 4 ? groupe : classe};
        if (c.DeuxClasses) ressources.push_back(autre);
        const std::optional<std::string> texte = Copie(c.Vue, ressources, c.Mode, c.Periode, c.Options);
        ASSERT_TRUE(texte.has_value());
        EXPECT_EQ(*texte, c.Attendu);
    }
}

} // namespace

// No table: nothing to copy. A class without pupils: its titles and its average line, no row.
// Sixty classes compared: sixty rows, no limit.
TEST_F(CopieResultatsEcole, SansTableauSansElevesEtSoixanteClasses) {
    EXPECT_FALSE(TexteResultatsGroupeClasse(etat_, {3, {classe}, "La periode", false}, {}).has_value());

    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t vide = NumeroCourant(UniteClasses());
    NouveauService(francais, vide, 0, p2);
    std::optional<std::string> texte = Copie(3, {vide}, 2, 2, {true, true, false, false, false});
    ASSERT_TRUE(texte.has_value());
    EXPECT_EQ(*texte, Lignes({"3B", "La periode", "|Rang|Moy. g\xE9n.|Francais - SECOND P.", "|||1", "",
                              "Moyenne de la classe|||"}));

    std::vector<uint32_t> classes{classe, vide};
    for (int i = 2; i < 60; ++i) {
        ASSERT_TRUE(CreerClasse("C" + std::to_string(100 + i)));
        classes.push_back(NumeroCourant(UniteClasses()));
        NouveauService(francais, classes.back(), 0, p1);
    }
    texte = Copie(3, classes, 2, 2, {});
    ASSERT_TRUE(texte.has_value());
    std::vector<std::string> lignes;
    size_t debut = 0;
    for (size_t fin; (fin = texte->find("\r\n", debut)) != std::string::npos; debut = fin + 2) lignes.push_back(texte->substr(debut, fin - debut));
    EXPECT_EQ(debut, texte->size());
    // the period, the titles, sixty classes, the blank line and the classes' average
    ASSERT_EQ(lignes.size(), 64u);
    EXPECT_EQ(lignes[1], "\tMoy. g\xE9n.\tM0\tM1\tM2");
    EXPECT_EQ(lignes[2], "3A\t13,46\t13,50\t11,17\t14,50");
    EXPECT_EQ(lignes.back(), "Moyenne des classes\t\t13,50\t11,17\t14,50");
}
