// The delivered templates the build writes beside the program: a new base's letter folder gets one
// for each standard template record, each loads with its record's label and category, on an A4
// page, and every token it holds is a field of its category's catalogue or, inside a block, a block
// field of that block's kind; the letters about events carry a block of their kind.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocument>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "OriginauxEssai.h"
#include "BaseCourrierEssai.h"
#include "communication/letters/ContexteFusion.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/letters/FichiersCourrier.h"
#include "communication/letters/RubriquesFusion.h"
#include "platform/rtf/Rtf.h"
#include "platform/windows/CodePages.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/communication/TvlLettreType.h"

namespace tvl {
namespace {

const QString kDossierOriginauxLivres = QStringLiteral(TVL_BINARY_DIR "/Originaux/");

// The block fields kind by kind, in field order, and each kind's marker character.
struct GenreBlocOriginal {
    QChar Marque;
    std::vector<const char*> Champs;
};
const std::vector<GenreBlocOriginal>& GenresBlocsOriginaux() {
    static const std::vector<GenreBlocOriginal> genres = {
        {QChar('*'), {"DebutAbsence", "FinAbsence", "MotifAbsence", "Recevabilite", "HeuresDeCours", "DemiJourneeAbsence",
                      "DateDernierCourrier", "DatesCourriers", "DetailsMatieresManquees"}},
        {QChar('#'), {"DateRetard", "MotifRetard", "DureeRetard"}},
        {QChar('@'), {"DateNotifExcl", "FonctionDemandeurExcl", "CivDemandeurExcl", "NomDemandeurExcl", "HeureExcl", "DureeExcl",
                      "MatiereExcl", "MotifExcl", "CirconstanceExcl", "TravailAFaireExcl"}},
        {QChar(0xA3), {"DateNotifRetenue", "FonctionDemandeurRetenue", "CivDemandeurRetenue", "NomDemandeurRetenue", "MotifRetenue",
                       "circonstanceRetenue", "DureeRetenue", "DateProgRetenue", "HeureProgRetenue", "TravailAFaireRetenue",
                       "DateRealisationRetenue", "CommentaireRetenue", "FonctionSurveillantRet", "CivSurveillantRetenue",
                       "NomSurveillantRetenue", "SalleRetenue"}},
        {QChar(0xB5), {"DateNotifTIG", "FonctionDemandeurTIG", "CivDemandeurTIG", "NomDemandeurTIG", "DureeTIG", "MotifTIG",
                       "CirconstanceTIG", "TravailAFaireTIG", "DateProgTIG", "HeureProgTIG", "CivSurveillantTIG",
                       "FonctionSurveillantTIG", "NomSurveillantTIG", "SalleTIG", "DateRealisationTIG", "CommentaireTIG"}},
        {QChar('%'), {"DateNotifDevSupp", "FonctionDemandeurDevSupp", "CivDemandeurDevSupp", "NomDemandeurDevSupp", "MotifDevSupp",
                      "CirconstanceDevSupp", "DateProgDevSupp", "TravailAFaireDevSupp", "DateRealisationDevSupp",
                      "CommentairedevSupp"}},
        {QChar('|'), {"DateNotifAutrePun", "FonctionDemandeurAutPun", "CivDemandeurAutrePun", "NomDemandeurAutrePun", "MotifAutrePun",
                      "CirconstanceAutrePun", "DateProgAutrePun", "TravailAFaireAutrePun", "DateRealisationAutrePun",
                      "CommentaireAutrePun"}},
        {QChar('$'), {"DateNotifSanction", "DatesDynamiquesSanction", "DateDebutSanction", "DateFinSanction", "DureeSanction",
                      "FonctionDecideurSanction", "CivDecideurSanction", "NomDecideurSanction", "MotifSanction",
                      "CommentaireSanction"}},
    };
    return genres;
}

// The block kinds a category's letters may hold; those of the letters about events must hold one.
std::set<int> GenresBlocsDeCategorie(uint8_t categorie) {
    switch (categorie) {
    case 0: case 14: return {BlocAbsences, BlocRetards};
    case 1: case 15: return {BlocAbsences};
    case 2: case 16: return {BlocRetards};
    case 3: return {BlocDevoirsSupplementaires};
    case 4: return {BlocRetenues};
    case 5: return {BlocExclusions};
    case 6: return {BlocTravauxInteretGeneral};
    case 7: return {BlocAutresPunitions};
    case 8: return {BlocExclusions, BlocRetenues, BlocTravauxInteretGeneral, BlocDevoirsSupplementaires, BlocAutresPunitions};
    case 9: return {BlocSanctions};
    default: return {};
    }
}

struct ModeleLivre {
    std::string Libelle, Fichier;
    uint8_t Categorie;
    bool Protegee, Present;
};

bool RelireModeleLivre(void* donnees) {
    const LettreType& r = LettreTypeCourante();
    static_cast<std::vector<ModeleLivre>*>(donnees)->push_back(
        {r.Libelle.Texte(), r.Fichier.Texte(), r.Categorie, r.Protegee != 0, r.FichierPresent != 0});
    return false;
}

// The faults of a text's tokens and blocks, one a line; empty when it has none.
std::string FautesJetonsOriginal(const QString& texte, uint8_t categorie) {
    std::set<QString> rubriques;
    for (const RubriqueFusion& e : EntreesCatalogue(CatalogueDeCategorie(categorie))) rubriques.insert(QString::fromUtf8(e.Nom));
    const std::set<int> permis = GenresBlocsDeCategorie(categorie);
    const QChar paragraphe(0xA7), ouvre(0xAB), ferme(0xBB);
    std::string fautes;
    int genre = -1;
    bool unBloc = false;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (genre < 0 && c == paragraphe && i + 1 < texte.size()) {
            for (int g = 0; g < kNombreGenresBlocs; ++g)
                if (texte[i + 1] == GenresBlocsOriginaux()[g].Marque) genre = g;
            if (genre >= 0) {
                if (!permis.count(genre)) fautes += "block of kind " + std::to_string(genre) + " in this category\n";
                unBloc = true;
                ++i;
            }
        } else if (genre >= 0 && c == GenresBlocsOriginaux()[genre].Marque && i + 1 < texte.size() && texte[i + 1] == paragraphe) {
            genre = -1;
            ++i;
        } else if (c == ouvre) {
            const qsizetype fin = texte.indexOf(ferme, i);
            const qsizetype suivant = texte.indexOf(ouvre, i + 1);
            if (fin < 0 || (suivant >= 0 && suivant < fin)) {
                fautes += "token not closed at " + std::to_string(i) + "\n";
                continue;
            }
            const QString nom = texte.mid(i + 1, fin - i - 1);
            bool connu = rubriques.count(nom) > 0;
            if (genre >= 0)
                for (const char* champ : GenresBlocsOriginaux()[genre].Champs) connu = connu || nom == QLatin1String(champ);
            if (!connu) fautes += "unknown token " + nom.toStdString() + (genre >= 0 ? " in a block" : "") + "\n";
            i = fin;
        } else if (c == ferme) {
            fautes += "lone closing guillemet at " + std::to_string(i) + "\n";
        }
    }
    if (genre >= 0) fautes += "block not closed\n";
    if (!permis.empty() && !unBloc) fautes += "no block of its kind\n";
    return fautes;
}

class OriginauxCourrier : public essai::BaseCourrierEssai {
protected:
    // A new base's folders made from the build's delivered files.
    void RecevoirOriginauxLivres() {
        essai::OriginauxEssai livres(kDossierOriginauxLivres);
        EXPECT_TRUE(InitialiserDossiersCourrier());
    }
};

TEST_F(OriginauxCourrier, UneNouvelleBaseRecoitChaqueModeleLivreQuiSeChargeSansRubriqueInconnue) {
    const QStringList livres = QDir(kDossierOriginauxLivres).entryList({QStringLiteral("*.COU")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(livres.isEmpty()) << "the build writes them into " << kDossierOriginauxLivres.toStdString();
    LettresTypesInitialiserParDefaut();
    RecevoirOriginauxLivres();
    LettresTypesParcourir(VerifierFichierLettreType, nullptr);
    std::vector<ModeleLivre> modeles;
    LettresTypesParcourir(RelireModeleLivre, &modeles);
    ASSERT_FALSE(modeles.empty());

    QStringList attendus;
    for (const ModeleLivre& m : modeles) {
        SCOPED_TRACE(m.Fichier);
        attendus << win::ToQString(m.Fichier);
        // Copied into the base's folder as delivered, and paired with its record.
        std::string livre, recu;
        ASSERT_TRUE(LireFichierEntier(win::FromQString(kDossierOriginauxLivres) + m.Fichier, livre)) << "no original";
        ASSERT_TRUE(LireFichierEntier(RepertoireCourrier() + m.Fichier, recu));
        EXPECT_EQ(recu, livre);
        EXPECT_TRUE(m.Present);
        EXPECT_TRUE(m.Protegee);

        TTvlCourrier document(nullptr, true);
        ASSERT_TRUE(document.Charger(m.Fichier, false)) << document.DerniereErreur();
        const EnteteCourrier& e = document.Entete;
        EXPECT_EQ(e.Version, kVersionFichierCourrier);
        EXPECT_EQ(e.LibelleLettreType, m.Libelle);
        EXPECT_EQ(e.Categorie, m.Categorie);
        EXPECT_EQ(e.LettreTypeUtilisateur, 0);
        EXPECT_EQ(e.EnteteEtablissement, 1);
        const rtf::PageRtf page = rtf::LirePage(*document.Editeur());
        EXPECT_EQ(page.Largeur, 11906);
        EXPECT_EQ(page.Hauteur, 16838);
        const QString texte = document.Editeur()->toPlainText();
        EXPECT_EQ(FautesJetonsOriginal(texte, m.Categorie), "") << texte.toStdString();
        // Loaded, nothing is left to convert: the address is written as the catalogue's tokens.
        EXPECT_EQ(document.ConversionEnAttente(), ConversionCourrier::Aucune);
        EXPECT_FALSE(document.Editeur()->isModified());
    }
    // No delivered file without its record.
    attendus.sort();
    EXPECT_EQ(livres, attendus);
}

// The check itself finds the faults a template could hide.
TEST(OriginauxCourrierVerification, LesFautesDeJetonsEtDeBlocsSontVues) {
    const QString ab = QChar(0xAB), bb = QChar(0xBB), p = QChar(0xA7);
    auto j = [&](const char* n) { return ab + QString::fromUtf8(n) + bb; };
    const struct {
        uint8_t categorie;
        QString texte;
        bool faute;
    } cas[] = {
        {1, j("Nom") + " " + p + "*" + j("DebutAbsence") + "*" + p, false},
        {1, j("Nom") + " " + p + "*" + j("DebutAbsence") + "*" + p + " " + j("N Abs.") + " " + j("½j Abs."), false},
        // A misspelt field, a block field outside its block, a block field of another kind.
        {1, j("NomResp") + " " + p + "*" + j("DebutAbsence") + "*" + p, true},
        {1, j("DebutAbsence") + " " + p + "*" + j("FinAbsence") + "*" + p, true},
        {1, p + "*" + j("DateRetard") + "*" + p, true},
        // Another category's block, no block at all, a block left open, a token left open.
        {1, p + "#" + j("DateRetard") + "#" + p, true},
        {2, j("Nom"), true},
        {2, p + "#" + j("DateRetard"), true},
        {10, ab + "Nom", true},
        // Another catalogue's field; the guardians' spelling of the letter number.
        {11, j("Nom"), true},
        {12, j("Numero du courrier") + " " + j("ElevesDuResp"), false},
        {12, j("NumeroCourrier"), true},
        {9, p + "$" + j("DatesDynamiquesSanction") + "$" + p, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(!FautesJetonsOriginal(c.texte, c.categorie).empty(), c.faute) << int(c.categorie) << " " << c.texte.toStdString();
}

// The block fields above are those the merge context knows, once its part is in.
TEST(OriginauxCourrierVerification, LesChampsDeBlocsSontCeuxDuContexte) {
    const auto connus = SousRubriques();
    if (connus.empty()) GTEST_SKIP() << "the merge context's block fields are not filled yet";
    std::vector<std::string> ici;
    for (const GenreBlocOriginal& g : GenresBlocsOriginaux())
        for (const char* c : g.Champs) ici.push_back(c);
    std::multiset<std::string> a(ici.begin(), ici.end()), b(connus.begin(), connus.end());
    EXPECT_EQ(a, b);
}

} // namespace
} // namespace tvl
