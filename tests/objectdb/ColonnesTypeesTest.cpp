// Les colonnes typées : chaque nom de type trouve sa classe, chaque classe compare et écrit ses
// valeurs selon son type ; la colonne d'objets calculée garde la liste ou le tableau des valeurs
// atteintes ; l'article répond aux interfaces de vérification et de trace.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ArticlesEssai.h"
#include "foundation/ArrayOfInteger.h"
#include "objectdb/ChampReference.h"
#include "objectdb/CustomTable.h"
#include "objectdb/InfosAcces.h"
#include "objectdb/ListeArticles.h"
#include "objectdb/Referentiel.h"

namespace tvl::essai {
namespace {

TEST(ColonnesTypees, ChaqueNomDeTypeTrouveSaClasse) {
    const struct {
        const char* type;
        ClasseRef classe;
    } cas[] = {
        {"Real", TChampReal::Classe()},          {"single", TChampSingle::Classe()},
        {"TDATETIME", TChampTDateTime::Classe()}, {"WideString", TChampWideString::Classe()},
        {"TypeDureeStockee", TChampDuree::Classe()}, {"TypeIdent", TChampIdent::Classe()},
        {"IInterface", TChampInterface::Classe()}, {"Double", TChampDouble::Classe()},
        {"LongCard", TChampCardinal::Classe()},  {"TObject", TChampObject::Classe()},
    };
    for (const auto& c : cas) {
        FabriqueChamp f = ClasseChampDeType(c.type);
        ASSERT_NE(f, nullptr) << c.type;
        std::unique_ptr<TCustomChamp> champ(f("X", nullptr));
        EXPECT_EQ(champ->ClassType(), c.classe) << c.type;
    }
}

// Une colonne hors table, une valeur en ligne 0 : la valeur cherchée est-elle trouvée ?
template <class C, class T> bool Trouve(const T& tenue, const T& cherchee) {
    C c("X", nullptr);
    c.SetValeur(0, tenue);
    return c.Chercher(cherchee) == 0;
}

TEST(ColonnesTypees, ComparaisonsSelonLeType) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Le réel relatif trouve 1e6 + 5e-7, le double absolu non ; la date ne tolère rien.
    EXPECT_TRUE((Trouve<TChampReal, double>(1e6, 1e6 + 5e-7)));
    EXPECT_FALSE((Trouve<TChampDouble, double>(1e6, 1e6 + 5e-7)));
    EXPECT_TRUE((Trouve<TChampDouble, double>(0.0, 1e-10)));
    EXPECT_FALSE((Trouve<TChampTDateTime, double>(45000.5, std::nextafter(45000.5, 1e9))));
    EXPECT_TRUE((Trouve<TChampTDateTime, double>(45000.5, 45000.5)));
    EXPECT_TRUE((Trouve<TChampSingle, float>(0.1f, 0.1f)));
    EXPECT_TRUE((Trouve<TChampWideString, std::u16string>(u"Élève", u"éLÈVE")));
    EXPECT_FALSE((Trouve<TChampWideString, std::u16string>(u"abc", u"abd")));
    // Une durée indéfinie est égale à toute durée.
    EXPECT_TRUE((Trouve<TChampDuree, TypeDureeStockee>({nan, nullptr}, {3.5, nullptr})));
    EXPECT_FALSE((Trouve<TChampDuree, TypeDureeStockee>({1.0, nullptr}, {3.5, nullptr})));
    EXPECT_TRUE((Trouve<TChampIdent, TypeIdent>(0xFFFFFFFFu, 0xFFFFFFFFu)));
    // Deux interfaces sont toujours égales.
    EXPECT_TRUE((Trouve<TChampInterface, IInterface*>(nullptr, reinterpret_cast<IInterface*>(8))));
}

TEST(ColonnesTypees, TexteDesValeurs) {
    TChampTDateTime d("D", nullptr);
    d.SetValeur(0, 38600.5);  // 5 septembre 2005, midi
    EXPECT_EQ(d.TexteValeur(0), "05/09/2005 12:00:00");
    TChampIdent i("I", nullptr);
    i.SetValeur(0, 4000000000u);
    EXPECT_EQ(i.TexteValeur(0), "4000000000");
    TChampWideString w("W", nullptr);
    w.SetValeur(0, u"Noël");
    EXPECT_EQ(w.TexteValeur(0), "No\xEBl");
    TChampInterface f("F", nullptr);
    f.SetValeur(0, nullptr);
    EXPECT_EQ(f.TexteValeur(0), "IInterface");
    TChampReal r("R", nullptr);
    r.SetValeur(0, 2.5);
    EXPECT_EQ(r.TexteValeur(0), "2.5");
    EXPECT_EQ(TChampSingle("S", nullptr).NomDeType(), "Single");
    EXPECT_EQ(TChampDuree("S", nullptr).NomDeType(), "TypeDureeStockee");
}

TEST(ColonnesTypees, TableauDeValeursDeLaColonne) {
    TChampInteger c("N", nullptr);
    c.SetValeur(0, 5);
    c.SetValeur(1, -3);
    std::unique_ptr<TCustomArray> t(c.CreerTableau(1));
    auto* entiers = dynamic_cast<TArrayOfInteger*>(t.get());
    ASSERT_NE(entiers, nullptr);
    c.CopierDansTableau(1, *t, 0);  // remplace l'élément par défaut
    c.CopierDansTableau(0, *t, 5);  // au-delà : ajouté au bout
    ASSERT_EQ(entiers->GetNombreElements(), 2);
    EXPECT_EQ(entiers->GetElementDeRang(0), -3);
    EXPECT_EQ(entiers->GetElementDeRang(1), 5);
    TArrayOfDouble autre;
    EXPECT_THROW(c.CopierDansTableau(0, autre, 0), std::bad_cast);
}

// Une classe d'école de plus : Eleves (3) la liste des élèves qui la désignent, Ages (4) le tableau
// de leurs âges, deux colonnes d'objets calculées.
class TClasseObjets : public TClasseEcole {
    TVL_CLASSE(TClasseObjets)
public:
    TListeChampsPublies* CreerListeChampsPublies() const override {
        TListeChampsPublies* l = TClasseEcole::CreerListeChampsPublies();
        auto eleves = std::make_unique<TInfosAcces>();
        eleves->AjouterItem(TEleve::Classe(), kClasse);
        l->Champ(3)->SetInfosAcces(std::move(eleves));
        auto ages = std::make_unique<TInfosAcces>();
        ages->AjouterItem(TEleve::Classe(), kClasse);
        ages->AjouterItem(TEleve::Classe(), kAge);
        l->Champ(4)->SetInfosAcces(std::move(ages));
        return l;
    }
};
TVL_DEFINIR_CLASSE(TClasseObjets, TClasseEcole, &CreerInstance<TClasseObjets>)

const TInfoPropriete kObjets[] = {
    {"Eleves", "TLISTEARTICLES", tkClass, TListeArticles::Classe(), 3},
    {"Ages", "TARRAYOFINTEGER", tkClass, TArrayOfInteger::Classe(), 4},
};

class ColonneObjets : public ::testing::Test {
protected:
    void SetUp() override {
        EnregistrerClassesEssai();
        static bool fait = false;
        if (!fait) EnregistrerProprietesPubliees(TClasseObjets::Classe(), kObjets);
        fait = true;
        base = std::make_unique<TBase>();
        ASSERT_EQ(base->CreerTable(TClasseObjets::Classe(), &classes), nullptr);
        ASSERT_EQ(base->CreerTable(TEleve::Classe(), &eleves), nullptr);
    }
    void TearDown() override {
        Collecter();
        base.reset();
    }
    std::unique_ptr<TBase> base;
    TTable* classes = nullptr;
    TTable* eleves = nullptr;
};

TEST_F(ColonneObjets, ListeDesReferencantsOuTableauDeLeursValeurs) {
    TArticle* a = AjouterClasse(*classes, "6A", 1);
    ASSERT_NE(a, nullptr);
    auto* colonne = dynamic_cast<TChampObject*>(classes->Champ(3));
    ASSERT_NE(colonne, nullptr);
    EXPECT_TRUE(colonne->PossedeValeurs);
    EXPECT_EQ(a->GetObjet(3), nullptr);  // personne ne la désigne : nul
    EXPECT_EQ(a->GetObjet(4), nullptr);
    AjouterEleve(*eleves, "Léa", 11, a);
    AjouterEleve(*eleves, "Tom", 12, a);
    // La dernière colonne du chemin est une référence : la liste elle-même.
    auto* liste = dynamic_cast<TListeArticles*>(a->GetObjet(3));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->Nombre(), 2);
    // Sinon, le tableau des valeurs de cette colonne, article par article.
    auto* ages = dynamic_cast<TArrayOfInteger*>(a->GetObjet(4));
    ASSERT_NE(ages, nullptr);
    ASSERT_EQ(ages->GetNombreElements(), 2);
    EXPECT_EQ(ages->GetElementDeRang(0) + ages->GetElementDeRang(1), 23);
    // Un élève de plus, par la table : la valeur est recalculée, l'ancienne libérée (ASan veille).
    AjouterEleve(*eleves, "Zoé", 13, a);
    auto* relue = dynamic_cast<TArrayOfInteger*>(a->GetObjet(4));
    ASSERT_NE(relue, nullptr);
    EXPECT_EQ(relue->GetNombreElements(), 3);
    // La copie de la base ne partage aucune valeur possédée.
    std::unique_ptr<TBase> copie = base->Dupliquer();
    EXPECT_EQ(copie->TableDeClasse(TClasseObjets::Classe())->Champ(4)->TexteValeur(0), "objet");
    EXPECT_EQ(a->Supprimer(), nullptr);
}

class TEleveVerifie : public TEleve {
    TVL_CLASSE(TEleveVerifie)
public:
    void Verifier(uint8_t options, TErreur*& erreur) override {
        if (options == 7 && !erreur) erreur = new TErreur("TEleveVerifie.Verifier");
    }
};
TVL_DEFINIR_CLASSE(TEleveVerifie, TEleve, &CreerInstance<TEleveVerifie>)

TEST_F(ColonneObjets, VerificationEtTraceParDelegues) {
    TTable* t = nullptr;
    ASSERT_EQ(base->CreerTable(TEleveVerifie::Classe(), &t), nullptr);
    TArticle* e = AjouterEleve(*t, "Leo", 9, nullptr);
    ASSERT_NE(e, nullptr);
    IVerifiable* v = Supports<IVerifiable>(e);
    ASSERT_NE(v, nullptr);
    TErreur* erreur = nullptr;
    v->Verifier(7, erreur);  // passe à TArticle::Verifier
    ASSERT_NE(erreur, nullptr);
    delete erreur;

    ITracable* tr = Supports<ITracable>(e);
    ASSERT_NE(tr, nullptr);
    const std::string ligne = e->Tracer(1, nullptr);
    EXPECT_NE(ligne.find("TEleveVerifie"), std::string::npos);
    EXPECT_NE(ligne.find("Leo"), std::string::npos);
    EXPECT_NE(e->Tracer(0, nullptr).find("TEleveVerifie"), std::string::npos);
    EXPECT_FALSE(e->TexteDeTrace().empty());
    tr->SetTraceActive(false);
    EXPECT_EQ(e->Tracer(1, nullptr), "");
    EXPECT_EQ(e->TexteDeTrace(), "");
}

TEST_F(ColonneObjets, VerificationDuReferentielAuDelaDesTrous) {
    auto autre = std::make_unique<TBase>();
    TTable* ailleurs = nullptr;
    ASSERT_EQ(autre->CreerTable(TClasseEcole::Classe(), &ailleurs), nullptr);
    TArticle* c = AjouterClasse(*ailleurs, "Ailleurs", 3);
    std::vector<TArticle*> premiers;
    for (int i = 0; i < 4; ++i) premiers.push_back(AjouterEleve(*eleves, "E" + std::to_string(i), 10 + i, nullptr));
    AjouterEleve(*eleves, "Loin", 9, c);  // ligne 4, vers une autre base
    for (TArticle* e : premiers) ASSERT_EQ(e->Supprimer(), nullptr);
    TErreur* v = TReferentiel::Verifier();
    ASSERT_NE(v, nullptr);  // la ligne 4 est vue malgré les quatre lignes libres avant elle
    delete v;
    Collecter();
}

// La collecte de l'oisiveté laisse à son utilisateur l'article transitoire qu'il tient encore (gardé
// d'un écran modal à l'autre), sans avertir ; celui qui est rendu part, et le tenu part à la
// collecte qui suit son retour.
TEST_F(ColonneObjets, CollecteLaisseLeTransitoireTenu) {
    TArticle* tenu = TArticle::CreerTransitoire(TEleve::Classe(), nullptr, kIndiceArticleNul);
    TArticle::CreerTransitoire(TEleve::Classe(), nullptr, kIndiceArticleNul)->Relacher();
    TTableDeTransitoires* table = TGestionnaireTablesTransitoires::TableExistante(TEleve::Classe());
    ASSERT_NE(table, nullptr);
    std::vector<std::string> lignes;
    TCustomTraceur* traceur = TraceurParDefaut();
    auto ancien = traceur->SurLigne;
    traceur->SurLigne = [&](TCustomTraceur*, const std::string& l) { lignes.push_back(l); };
    Collecter();
    traceur->SurLigne = ancien;
    EXPECT_TRUE(lignes.empty()) << lignes.front();
    const auto& enCours = table->FabriqueTransitoires().ArticlesEnCours;
    ASSERT_EQ(enCours, std::vector<TArticle*>{tenu});
    EXPECT_TRUE(table->FabriqueTransitoires().ArticlesInvalides.empty());
    EXPECT_TRUE(TArticle::EstValide(tenu));
    tenu->Relacher();
    EXPECT_TRUE(enCours.empty());
    Collecter();
}

// Une propriété d'interface fait une colonne d'interface, quel que soit le nom de son type.
class TArticleLien : public TArticle {
    TVL_CLASSE(TArticleLien)
};
TVL_DEFINIR_CLASSE(TArticleLien, TArticle, &CreerInstance<TArticleLien>)

const TInfoPropriete kLien[] = {
    {"Nom", "STRING", tkLString, nullptr, 0},
    {"Lien", "IMONLIEN", tkInterface, nullptr, 1},
};

TEST(ColonnesTypees, ProprieteDInterfaceFaitUneColonneDInterface) {
    EnregistrerProprietesPubliees(TArticleLien::Classe(), kLien);
    TBase base;
    TTable* table = nullptr;
    TErreur* e = base.CreerTable(TArticleLien::Classe(), &table);
    EXPECT_EQ(e, nullptr) << (e ? e->GetMessage() : std::string());
    delete e;
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->NombreChamps(), 2);
    EXPECT_EQ(table->Champ(1)->ClassType(), TChampInterface::Classe());
}

} // namespace
} // namespace tvl::essai
