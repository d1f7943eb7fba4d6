// The merge-field catalogues: which entries each category offers to whom, the tokens as templates
// hold them in 1252, and names that fit their record fields and agree with the address block.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextDocument>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/RubriquesFusion.h"
#include "platform/windows/CodePages.h"

namespace tvl {
namespace {

using Cat = CatalogueRubriques;

// The numbers of the ranges given, both ends included.
std::vector<int> NumerosDesPlages(std::initializer_list<std::pair<int, int>> plages) {
    std::vector<int> v;
    for (const auto& [premier, dernier] : plages)
        for (int n = premier; n <= dernier; ++n) v.push_back(n);
    return v;
}

TEST(RubriquesFusion, ChaqueCategorieOffreSesEntreesSelonLUtilisateur) {
    const std::vector<int> rien;
    const struct {
        Cat catalogue;
        uint8_t categorie;
        bool administrateur;
        std::vector<int> attendu;
    } cas[] = {
        // Pupil letters: the identity and guardian sections, never 16, 65 or 66, and the school-life
        // sections of the category.
        {Cat::Eleves, 2, false, NumerosDesPlages({{0, 15}, {22, 25}, {50, 64}, {67, 68}})},
        {Cat::Eleves, 2, true, NumerosDesPlages({{0, 15}, {22, 25}, {50, 64}, {67, 68}})},
        {Cat::Eleves, 0, false, NumerosDesPlages({{0, 15}, {17, 28}, {50, 64}, {67, 68}})},
        {Cat::Eleves, 1, false, NumerosDesPlages({{0, 15}, {17, 21}, {26, 28}, {50, 64}, {67, 68}})},
        {Cat::Eleves, 19, false, NumerosDesPlages({{0, 15}, {26, 28}, {50, 64}, {67, 68}})},
        {Cat::Eleves, 3, false, NumerosDesPlages({{0, 15}, {41, 43}, {50, 64}, {67, 68}})},
        {Cat::Eleves, 4, false, NumerosDesPlages({{0, 15}, {29, 33}, {50, 64}, {67, 68}})},
        {Cat::Eleves, 5, false, NumerosDesPlages({{0, 15}, {34, 37}, {50, 64}, {67, 68}})},
        {Cat::Eleves, 6, false, NumerosDesPlages({{0, 15}, {38, 40}, {50, 64}, {67, 68}})},
        {Cat::Eleves, 7, false, NumerosDesPlages({{0, 15}, {44, 46}, {50, 64}, {67, 68}})},
        {Cat::Eleves, 8, true, NumerosDesPlages({{0, 15}, {29, 46}, {50, 64}, {67, 68}})},
        {Cat::Eleves, 9, false, NumerosDesPlages({{0, 15}, {47, 49}, {50, 64}, {67, 68}})},
        {Cat::Eleves, 10, true, NumerosDesPlages({{0, 15}, {50, 64}, {67, 68}})},
        // A category the catalogue does not serve, or no category at all: nothing.
        {Cat::Eleves, 12, true, rien},
        {Cat::Eleves, 11, false, rien},
        {Cat::Eleves, 20, true, rien},
        {Cat::Responsables, 2, true, rien},
        {Cat::MaitresDeStage, 11, true, rien},
        {Cat::Aucun, 0, true, rien},
        // Teachers: never their login, password or ENT identifier; the web site for an administrator.
        {Cat::Professeurs, 11, false, NumerosDesPlages({{0, 4}, {6, 15}, {19, 20}})},
        {Cat::Professeurs, 11, true, NumerosDesPlages({{0, 15}, {19, 20}})},
        // Guardians: 23 entries, 26 for an administrator.
        {Cat::Responsables, 12, false, NumerosDesPlages({{0, 18}, {22, 25}})},
        {Cat::Responsables, 12, true, NumerosDesPlages({{0, 25}})},
        // Supervisors: the web site, login and password for an administrator; the sections by category.
        {Cat::MaitresDeStage, 13, false, NumerosDesPlages({{0, 4}, {6, 17}, {31, 32}})},
        {Cat::MaitresDeStage, 13, true, NumerosDesPlages({{0, 19}, {31, 32}})},
        {Cat::MaitresDeStage, 14, true, NumerosDesPlages({{0, 32}})},
        {Cat::MaitresDeStage, 15, false, NumerosDesPlages({{0, 4}, {6, 17}, {20, 26}, {31, 32}})},
        {Cat::MaitresDeStage, 16, true, NumerosDesPlages({{0, 19}, {21, 22}, {27, 32}})},
        {Cat::Personnels, 17, false, NumerosDesPlages({{0, 17}})},
        {Cat::Inspecteurs, 18, false, NumerosDesPlages({{0, 19}})},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(RubriquesOffertes(c.catalogue, c.categorie, c.administrateur), c.attendu)
            << int(c.catalogue) << " " << int(c.categorie) << " " << c.administrateur;
        // Through the category alone, the catalogue that serves it.
        if (c.catalogue != Cat::Aucun && CatalogueDeCategorie(c.categorie) == c.catalogue) {
            EXPECT_EQ(RubriquesOffertes(c.categorie, c.administrateur), c.attendu) << int(c.categorie);
        }
    }
    EXPECT_EQ(RubriquesOffertes(12, false).size(), 23u);
    EXPECT_EQ(RubriquesOffertes(12, true).size(), 26u);
    EXPECT_TRUE(RubriquesOffertes(200, true).empty());
}

TEST(RubriquesFusion, ChaqueCategorieASonCatalogue) {
    for (int categorie = 0; categorie < 256; ++categorie) {
        Cat attendu = Cat::Aucun;
        if (categorie <= 10 || categorie == 19) attendu = Cat::Eleves;
        else if (categorie == 11) attendu = Cat::Professeurs;
        else if (categorie == 12) attendu = Cat::Responsables;
        else if (categorie >= 13 && categorie <= 16) attendu = Cat::MaitresDeStage;
        else if (categorie == 17) attendu = Cat::Personnels;
        else if (categorie == 18) attendu = Cat::Inspecteurs;
        EXPECT_EQ(CatalogueDeCategorie(static_cast<uint8_t>(categorie)), attendu) << categorie;
    }
}

TEST(RubriquesFusion, LesJetonsSontLesNomsEntreGuillemetsEn1252) {
    const struct {
        Cat catalogue;
        int numero;
        std::string octets;
    } cas[] = {
        {Cat::Eleves, 19, "\xAB\xBDj Abs.\xBB"},
        // The number is taken modulo 256.
        {Cat::Eleves, 19 + 256, "\xAB\xBDj Abs.\xBB"},
        {Cat::Eleves, 19 - 256, "\xAB\xBDj Abs.\xBB"},
        {Cat::Eleves, 2, "\xAB" "Ann\xE9" "e Scolaire\xBB"},
        {Cat::Eleves, 68, "\xAB" "AdresseEnveloppe\xBB"},
        // The guardians spell entry 0 with spaces.
        {Cat::Responsables, 0, "\xAB" "Numero du courrier\xBB"},
        {Cat::Professeurs, 0, "\xAB" "NumeroCourrier\xBB"},
        {Cat::MaitresDeStage, 24, "\xAB\xBDj Abs.\xBB"},
        {Cat::MaitresDeStage, 32, "\xAB" "AdresseEnveloppeM\xBB"},
        {Cat::Personnels, 17, "\xAB" "AdresseEnveloppePrsn\xBB"},
        {Cat::Inspecteurs, 9, "\xAB" "Pr\xE9" "nomIPR\xBB"},
        // A number the catalogue does not hold, or no catalogue: no token.
        {Cat::Eleves, 69, ""},
        {Cat::Personnels, 18, ""},
        {Cat::Aucun, 0, ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(win::FromQString(JetonRubrique(c.catalogue, c.numero)), c.octets) << int(c.catalogue) << " " << c.numero;
}

TEST(RubriquesFusion, LesNomsTiennentDansLeursChampsEtNeSeRepetentPas) {
    const struct {
        Cat catalogue;
        size_t nombre;
    } catalogues[] = {{Cat::Eleves, 69}, {Cat::Professeurs, 21}, {Cat::Responsables, 26},
                      {Cat::MaitresDeStage, 33}, {Cat::Personnels, 18}, {Cat::Inspecteurs, 20}};
    for (const auto& c : catalogues) {
        const auto entrees = EntreesCatalogue(c.catalogue);
        EXPECT_EQ(entrees.size(), c.nombre) << int(c.catalogue);
        std::set<std::string> vus;
        for (const RubriqueFusion& e : entrees) {
            const QString nom = QString::fromUtf8(e.Nom), description = QString::fromUtf8(e.Description);
            // Every character has its 1252 byte: a wrong escape would not come back.
            const std::string octets = win::FromQString(nom);
            EXPECT_EQ(win::ToQString(octets), nom) << e.Nom;
            EXPECT_EQ(win::ToQString(win::FromQString(description)), description) << e.Description;
            EXPECT_FALSE(nom.isEmpty());
            EXPECT_LE(octets.size(), 24u) << e.Nom;
            EXPECT_LE(win::FromQString(description).size(), 50u) << e.Description;
            EXPECT_TRUE(vus.insert(octets).second) << "twice: " << e.Nom;
            EXPECT_FALSE(nom.contains(QChar(0xAB)) || nom.contains(QChar(0xBB))) << e.Nom;
            // Titles and separators are the rows of dashes; every other entry is a field.
            const bool tirets = nom.startsWith(QChar('-'));
            EXPECT_EQ(e.Genre != GenreRubrique::Champ, tirets) << e.Nom;
            if (tirets) {
                EXPECT_EQ(e.Genre == GenreRubrique::Separateur, nom.count(QChar('-')) == nom.size()) << e.Nom;
            }
        }
    }
}

// The address block the letter document inserts is made of tokens its category's catalogue holds:
// a token spelt otherwise would print as typed on every envelope.
TEST(RubriquesFusion, LeBlocAdresseNEmploieQueDesRubriquesDuCatalogue) {
    const QRegularExpression jeton(QStringLiteral("\u00AB([^\u00AB\u00BB]*)\u00BB"));
    for (uint8_t categorie : {0, 9, 11, 12, 13, 16, 17, 18, 19}) {
        std::set<QString> noms;
        for (const RubriqueFusion& e : EntreesCatalogue(CatalogueDeCategorie(categorie))) noms.insert(QString::fromUtf8(e.Nom));
        QTextDocument d;
        InsererAdresseAutoDocument(d, categorie);
        int trouves = 0;
        for (auto m = jeton.globalMatch(d.toPlainText()); m.hasNext(); ++trouves) {
            const QString nom = m.next().captured(1);
            EXPECT_TRUE(noms.count(nom)) << int(categorie) << " " << nom.toStdString();
        }
        EXPECT_GE(trouves, 4) << int(categorie);
    }
}

} // namespace
} // namespace tvl
