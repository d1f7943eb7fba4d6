// L'arbre du référentiel : marques par base, tables cachées par une classe mère, refus d'une seconde
// table, adresses et ordre des nœuds, colonnes propres, lignes référençantes, copie d'une base,
// vérification nœud par nœud.
#include <gtest/gtest.h>

#include <algorithm>

#include "ArticlesEssai.h"
#include "foundation/Verification.h"
#include "objectdb/InfosAcces.h"
#include "objectdb/ListeArticles.h"
#include "objectdb/Referentiel.h"
#include "objectdb/Table.h"
#include "platform/xml/XmlDocument.h"

namespace tvl::essai {
namespace {

// Eleve (0) vers l'élève, Interne (1) vers l'interne, sous-classe de l'élève, Quelconque (2) vers
// n'importe quel article.
class TTuteur : public TArticle {
    TVL_CLASSE(TTuteur)
};
TVL_DEFINIR_CLASSE(TTuteur, TArticle, &CreerInstance<TTuteur>)
const TInfoPropriete kTuteur[] = {
    {"Eleve", "TELEVE", tkClass, TEleve::Classe(), 0},
    {"Interne", "TELEVEINTERNE", tkClass, TEleveInterne::Classe(), 1},
    {"Quelconque", "TARTICLE", tkClass, TArticle::Classe(), 2},
};

// Des colonnes publiées, mais aucune table de cette classe n'est jamais faite : jamais de nœud,
// quel que soit l'ordre des essais.
class TSansTable : public TArticle {
    TVL_CLASSE(TSansTable)
};
TVL_DEFINIR_CLASSE(TSansTable, TArticle, &CreerInstance<TSansTable>)
const TInfoPropriete kSansTable[] = {{"Nom", "STRING", tkLString, nullptr, 0}};

// Deux classes qui se désignent l'une l'autre.
class TPoule : public TArticle {
    TVL_CLASSE(TPoule)
};
class TOeuf : public TArticle {
    TVL_CLASSE(TOeuf)
};
TVL_DEFINIR_CLASSE(TPoule, TArticle, &CreerInstance<TPoule>)
TVL_DEFINIR_CLASSE(TOeuf, TArticle, &CreerInstance<TOeuf>)
const TInfoPropriete kPoule[] = {{"Nom", "STRING", tkLString, nullptr, 0}, {"Oeuf", "TOEUF", tkClass, TOeuf::Classe(), 1}};
const TInfoPropriete kOeuf[] = {{"Poule", "TPOULE", tkClass, TPoule::Classe(), 0}};

// Faux (0) : une colonne calculée dont le chemin passe par l'âge d'un élève, qui ne mène à aucun
// article ; Bon (1) : le nom d'un élève, un chemin juste qui vient après.
class TCheminFaux : public TArticle {
    TVL_CLASSE(TCheminFaux)
public:
    TListeChampsPublies* CreerListeChampsPublies() const override {
        TListeChampsPublies* l = TArticle::CreerListeChampsPublies();
        auto infos = std::make_unique<TInfosAcces>();
        infos->AjouterItem(TEleve::Classe(), kAge);
        infos->AjouterItem(TEleve::Classe(), kNom);
        l->Champ(0)->SetInfosAcces(std::move(infos));
        auto bon = std::make_unique<TInfosAcces>();
        bon->AjouterItem(TEleve::Classe(), kNom);
        l->Champ(1)->SetInfosAcces(std::move(bon));
        return l;
    }
};
TVL_DEFINIR_CLASSE(TCheminFaux, TArticle, &CreerInstance<TCheminFaux>)
const TInfoPropriete kCheminFaux[] = {{"Faux", "STRING", tkLString, nullptr, 0}, {"Bon", "STRING", tkLString, nullptr, 1}};

void EnregistrerClassesLocales() {
    static bool fait = false;
    if (fait) return;
    fait = true;
    EnregistrerProprietesPubliees(TTuteur::Classe(), kTuteur);
    EnregistrerProprietesPubliees(TPoule::Classe(), kPoule);
    EnregistrerProprietesPubliees(TOeuf::Classe(), kOeuf);
    EnregistrerProprietesPubliees(TCheminFaux::Classe(), kCheminFaux);
    EnregistrerProprietesPubliees(TSansTable::Classe(), kSansTable);
}

class Referentiel : public ::testing::Test {
protected:
    void SetUp() override {
        EnregistrerClassesEssai();
        EnregistrerClassesLocales();
        base = std::make_unique<TBase>();
    }
    void TearDown() override {
        for (TTable* t : libres) delete t;
        Collecter();
        base.reset();
    }
    // Une table de la base, que le test libère lui-même quand il veut.
    TTable* Table(ClasseRef c) {
        TTable* t = nullptr;
        TErreur* e = TTable::Creer(c, base.get(), t);
        EXPECT_EQ(e, nullptr);
        delete e;
        libres.push_back(t);
        return t;
    }
    void Liberer(TTable* t) {
        std::erase(libres, t);
        delete t;
    }
    static TNoeudReferentiel* Noeud(ClasseRef c) { return TReferentiel::Racine()->NoeudExistant(c); }
    // Ce que le nœud tient pour la base : "table", "marque" ou "rien".
    std::string EntreeDe(ClasseRef c, const TBase* b = nullptr) const {
        TNoeudReferentiel* n = Noeud(c);
        const TypeBaseEtTable* e = n ? n->Entree(b ? b : base.get()) : nullptr;
        return !e ? "rien" : e->Table ? "table" : "marque";
    }
    static std::vector<std::string> Messages(TErreur* e) {
        std::vector<std::string> r;
        if (!e) return r;
        r.push_back(e->GetMessage());
        for (int32_t i = 0; i < e->NombreFils(); ++i) r.push_back(static_cast<TErreur*>(e->Fils(i))->GetMessage());
        return r;
    }
    static bool Contient(const std::vector<std::string>& v, const std::string& debut) {
        for (const auto& m : v)
            if (m.rfind(debut, 0) == 0) return true;
        return false;
    }
    std::unique_ptr<TBase> base;
    std::vector<TTable*> libres;
};

TEST_F(Referentiel, MarquesPoseesJusquALaRacineEtRetireesJusquALaPremiereTableRestante) {
    TTable* interne = Table(TEleveInterne::Classe());
    EXPECT_EQ(EntreeDe(TEleveInterne::Classe()), "table");
    EXPECT_EQ(EntreeDe(TEleve::Classe()), "marque");
    EXPECT_EQ(EntreeDe(TArticle::Classe()), "marque");
    EXPECT_EQ(EntreeDe(TEleveExterne::Classe()), "rien");

    TTable* externe = Table(TEleveExterne::Classe());
    EXPECT_EQ(TReferentiel::NombreTables(base.get()), 2);
    Liberer(interne);
    EXPECT_EQ(EntreeDe(TEleveInterne::Classe()), "rien");
    EXPECT_EQ(EntreeDe(TEleve::Classe()), "marque");  // la table sœur tient encore la base
    EXPECT_EQ(EntreeDe(TArticle::Classe()), "marque");
    Liberer(externe);
    EXPECT_EQ(EntreeDe(TEleve::Classe()), "rien");
    EXPECT_EQ(EntreeDe(TArticle::Classe()), "rien");
    EXPECT_EQ(TReferentiel::NombreTables(base.get()), 0);
    EXPECT_EQ(TReferentiel::VerifierArbre(), nullptr);
}

TEST_F(Referentiel, SecondeTableDeLaMemeClasseRefuseeSansDelogerLaPremiere) {
    TTable* premiere = Table(TClasseEcole::Classe());
    TTable* seconde = Table(TClasseEcole::Classe());
    EXPECT_FALSE(TReferentiel::EnregistrerTable(seconde));
    EXPECT_FALSE(TReferentiel::EnregistrerTable(premiere));
    // La seconde part : l'entrée de la première reste.
    Liberer(seconde);
    EXPECT_EQ(TReferentiel::TablesDeClasse(TClasseEcole::Classe(), base.get()), std::vector<TCustomTable*>{premiere});
    // Une table inconnue de l'arbre ne se désenregistre pas.
    EXPECT_TRUE(TReferentiel::DesenregistrerTable(premiere));
    EXPECT_FALSE(TReferentiel::DesenregistrerTable(premiere));
    EXPECT_EQ(EntreeDe(TArticle::Classe()), "rien");
}

TEST_F(Referentiel, TableDeLaClasseMereCacheCelleDeLaSousClasse) {
    // La sous-classe d'abord : sa marque sur la classe mère devient l'entrée de la table mère.
    TTable* interne = Table(TEleveInterne::Classe());
    TTable* eleve = Table(TEleve::Classe());
    EXPECT_EQ(TReferentiel::TablesDeClasse(TEleve::Classe(), base.get()), std::vector<TCustomTable*>{eleve});
    EXPECT_EQ(TReferentiel::TablesDeClasse(TEleveInterne::Classe(), base.get()),
              std::vector<TCustomTable*>{interne});
    EXPECT_EQ(TReferentiel::NombreTables(base.get()), 1);
    TErreur* e = TReferentiel::VerifierArbre();
    EXPECT_TRUE(Contient(Messages(e), "Un fils du noeud ne doit pas avoir la même base : Classe = TEleve;"));
    delete e;
    // La table mère partie, la sous-classe redevient visible sous une marque.
    Liberer(eleve);
    EXPECT_EQ(EntreeDe(TEleve::Classe()), "marque");
    EXPECT_EQ(TReferentiel::TablesDeClasse(TEleve::Classe(), base.get()), std::vector<TCustomTable*>{interne});
    EXPECT_EQ(TReferentiel::VerifierArbre(), nullptr);
}

TEST_F(Referentiel, ClasseSansNoeudOuBaseSansTable) {
    Table(TClasseEcole::Classe());
    TBase autre;
    EXPECT_TRUE(TReferentiel::TablesDeClasse(TBase::Classe(), base.get()).empty());
    EXPECT_TRUE(TReferentiel::TablesDeClasse(nullptr, base.get()).empty());
    EXPECT_TRUE(TReferentiel::TablesDeClasse(TClasseEcole::Classe(), &autre).empty());
    EXPECT_EQ(TReferentiel::NombreTables(&autre), 0);
    EXPECT_FALSE(TReferentiel::EnregistrerClasse(TBase::Classe()));
    EXPECT_TRUE(TReferentiel::EnregistrerClasse(TEleveInterdit::Classe()));
}

TEST_F(Referentiel, AdressesEtOrdreDesNoeuds) {
    // Une classe référencée a son nœud avant celle qui la référence ; un maillon se cite lui-même.
    ASSERT_TRUE(TReferentiel::EnregistrerClasse(TEleveInterne::Classe()));
    ASSERT_TRUE(TReferentiel::EnregistrerClasse(TMaillon::Classe()));
    TNoeudReferentiel* racine = TReferentiel::Racine();
    EXPECT_EQ(racine->Adresse(), "0");
    ASSERT_GT(racine->NombreFils(), 0);
    EXPECT_EQ(racine->Enfant(0)->Adresse(), "0.0");
    TNoeudReferentiel* ecole = Noeud(TClasseEcole::Classe());
    TNoeudReferentiel* eleve = Noeud(TEleve::Classe());
    TNoeudReferentiel* interne = Noeud(TEleveInterne::Classe());
    ASSERT_TRUE(ecole && eleve && interne && Noeud(TMaillon::Classe()));
    EXPECT_EQ(interne->Profondeur, 2);
    EXPECT_EQ(interne->Adresse(), eleve->Adresse() + "." + std::to_string(interne->NumeroFils));
    EXPECT_EQ(ecole->Comparer(eleve), 1);
    EXPECT_EQ(eleve->Comparer(ecole), -1);
    EXPECT_EQ(ecole->Comparer(interne), 1);
    EXPECT_EQ(eleve->Comparer(interne), 0);
    EXPECT_EQ(racine->Comparer(ecole), 0);
    EXPECT_EQ(ecole->TexteDeTrace(),
              "Classe = TClasseEcole; Adresse = " + ecole->Adresse() + "; Nombre champs = 3; Nombre tables = " +
                  std::to_string(ecole->BasesEtTables.size()));
}

TEST_F(Referentiel, ArbreJustePourUneBaseOrdinaire) {
    Table(TClasseEcole::Classe());
    Table(TEleve::Classe());
    Table(TMaillon::Classe());
    EXPECT_EQ(TReferentiel::VerifierArbre(), nullptr);
    EXPECT_FALSE(TReferentiel::VerificationActive());
    EXPECT_EQ(TReferentiel::NombreTables(base.get()), 3);
}

TEST_F(Referentiel, ColonnesPropresParNoeudEtToutesDepuisLaRacine) {
    ASSERT_TRUE(TReferentiel::EnregistrerClasse(TEleveInterne::Classe()));
    auto noms = [](const TListeChampsPublies& l) {
        std::vector<std::string> r;
        for (int32_t i = 0; i < l.GetNombreElements(); ++i) r.push_back(l.Champ(i)->Libelle);
        return r;
    };
    EXPECT_EQ(noms(*Noeud(TEleve::Classe())->ChampsPropres), (std::vector<std::string>{"Nom", "Age", "Classe"}));
    EXPECT_EQ(Noeud(TEleveInterne::Classe())->ChampsPropres->GetNombreElements(), 0);
    // Les colonnes de l'interne sont celles de l'élève, les mêmes descripteurs, que la liste ne possède pas.
    std::unique_ptr<TListeChampsPublies> toutes = TReferentiel::ChampsPublies(TEleveInterne::Classe());
    EXPECT_EQ(noms(*toutes), (std::vector<std::string>{"Nom", "Age", "Classe"}));
    EXPECT_EQ(toutes->Champ(2), Noeud(TEleve::Classe())->ChampsPropres->Champ(2));
    toutes.reset();
    EXPECT_EQ(Noeud(TEleve::Classe())->ChampsPropres->Champ(2)->Libelle, "Classe");
    EXPECT_EQ(TReferentiel::ChampsPublies(TSansTable::Classe())->GetNombreElements(), 0);  // pas de nœud
    // L'accès d'une colonne héritée est trouvé sur le nœud qui la déclare.
    EXPECT_NE(TReferentiel::InfosAccesChamp(TClasseEcole::Classe(), kPremierEleve), nullptr);
    EXPECT_EQ(TReferentiel::InfosAccesChamp(TClasseEcole::Classe(), kNom), nullptr);
    EXPECT_EQ(TReferentiel::InfosAccesChamp(TClasseEcole::Classe(), 99), nullptr);
}

TEST_F(Referentiel, TraceDUnNoeudEtDeSesEntrees) {
    Table(TEleveInterne::Classe());
    TNoeudReferentiel* eleve = Noeud(TEleve::Classe());
    TCustomTraceur traceur;
    const std::string trace = eleve->TracerProprietes(&traceur);
    for (const char* attendu : {"Classe", "TEleve", "Adresse", "Nom", "TypeBaseEtTable", "NIL", "TBase contenant 1 tables(s)"})
        EXPECT_NE(trace.find(attendu), std::string::npos) << attendu << "\n" << trace;
    const std::string entree = TracerBaseEtTable(*Noeud(TEleveInterne::Classe())->Entree(base.get()), &traceur);
    EXPECT_NE(entree.find("TTable de TEleveInterne"), std::string::npos) << entree;
}

TEST_F(Referentiel, LignesReferencantesParLesColonnesVersLaClasseEtSesAncetres) {
    TTable* classes = Table(TClasseEcole::Classe());
    TTable* internes = Table(TEleveInterne::Classe());
    TTable* tuteurs = Table(TTuteur::Classe());
    TArticle* classe = AjouterClasse(*classes, "6A", 1);
    TArticle* x = AjouterEleve(*internes, "Xavier", 12, classe);
    TArticle* y = AjouterEleve(*internes, "Yanis", 12, classe);
    ASSERT_TRUE(x && y);
    auto tuteur = [&](TTable& t, TArticle* eleve, TArticle* interne, TArticle* quelconque) {
        TArticle* a = TArticle::CreerTransitoire(TTuteur::Classe(), nullptr, kIndiceArticleNul);
        a->SetReference(0, eleve);
        a->SetReference(1, interne);
        a->SetReference(2, quelconque);
        const uint32_t n = t.AjouterArticle(a);
        a->Relacher();
        return n;
    };
    tuteur(*tuteurs, x, nullptr, nullptr);  // ligne 0 : par la colonne vers l'élève
    tuteur(*tuteurs, nullptr, x, nullptr);  // 1 : vers l'interne
    tuteur(*tuteurs, nullptr, nullptr, x);  // 2 : vers tout article
    tuteur(*tuteurs, y, y, y);              // 3 : un autre
    tuteur(*tuteurs, x, x, nullptr);        // 4 : deux fois
    auto base2 = std::make_unique<TBase>();
    TTable* ailleurs = nullptr;
    ASSERT_EQ(base2->CreerTable(TTuteur::Classe(), &ailleurs), nullptr);
    tuteur(*ailleurs, x, nullptr, nullptr);
    auto lignes = [&](const TListeArticles& l) {
        std::vector<std::pair<std::string, uint32_t>> r;
        for (const auto& e : l.Elements)
            r.emplace_back(e.Table == tuteurs ? "ici" : e.Table == internes ? "internes" : "ailleurs", e.IndiceArticle);
        std::sort(r.begin(), r.end());
        return r;
    };
    using V = std::vector<std::pair<std::string, uint32_t>>;
    TCustomFiltreArticle filtre(true);
    EXPECT_EQ(lignes(*TReferentiel::ListeReferencantsArticle(x, filtre)),
              (V{{"ailleurs", 0}, {"ici", 0}, {"ici", 1}, {"ici", 2}, {"ici", 4}, {"ici", 4}}));
    EXPECT_EQ(lignes(*TReferentiel::ListeReferencantsArticle(x, filtre, false, base.get())),
              (V{{"ici", 0}, {"ici", 1}, {"ici", 2}, {"ici", 4}}));
    // La classe d'école n'est désignée que par les élèves : aucune colonne d'une autre classe ne compte.
    EXPECT_EQ(lignes(*TReferentiel::ListeReferencantsArticle(classe, filtre)), (V{{"internes", 0}, {"internes", 1}}));
    // Un transitoire qui désigne x compte, sauf quand le filtre ignore les transitoires.
    TArticle* brouillon = TArticle::CreerTransitoire(TTuteur::Classe(), nullptr, kIndiceArticleNul);
    brouillon->SetReference(0, x);
    TCustomFiltreArticle tous(false);
    auto avec = TReferentiel::ListeReferencantsArticle(x, tous, true, nullptr);
    EXPECT_TRUE(std::any_of(avec->Elements.begin(), avec->Elements.end(),
                            [](const TypeReferenceArticle& r) { return r.Table->EstTransitoire(); }));
    auto sans = TReferentiel::ListeReferencantsArticle(x, filtre);
    EXPECT_TRUE(std::none_of(sans->Elements.begin(), sans->Elements.end(),
                             [](const TypeReferenceArticle& r) { return r.Table->EstTransitoire(); }));
    brouillon->SetReference(0, nullptr);
    brouillon->Relacher();
    Collecter();
    base2.reset();
    EXPECT_TRUE(TReferentiel::ListeReferencants(ReferenceArticleNulle, filtre)->Elements.empty());
}

TEST_F(Referentiel, CycleDeClassesQuiSeDesignent) {
    // Le nœud de l'élève, que désigne le chemin d'un nœud de classe qu'un test d'avant a pu laisser :
    // sans lui, la vérification s'arrêterait sur ce chemin avant d'atteindre l'œuf.
    TReferentiel::EnregistrerClasse(TEleve::Classe());
    ASSERT_TRUE(TReferentiel::EnregistrerClasse(TPoule::Classe()));
    TNoeudReferentiel* poule = Noeud(TPoule::Classe());
    TNoeudReferentiel* oeuf = Noeud(TOeuf::Classe());
    ASSERT_TRUE(poule && oeuf);
    // L'œuf, cité par la poule, a son nœud d'abord ; chacun garde ses colonnes.
    EXPECT_EQ(oeuf->Comparer(poule), 1);
    EXPECT_EQ(poule->ChampsPropres->GetNombreElements(), 2);
    EXPECT_EQ(oeuf->ChampsPropres->GetNombreElements(), 1);
    // Des tables des deux : l'ordre ne peut satisfaire les deux références, la vérification le dit.
    Table(TPoule::Classe());
    Table(TOeuf::Classe());
    EXPECT_EQ(oeuf->ChampsReferences.size(), 1u);
    EXPECT_EQ(poule->ChampsReferences.size(), 1u);
    TErreur* e = TReferentiel::VerifierArbre();
    EXPECT_TRUE(Contient(Messages(e), "Erreur d'ordonnancement des tables dans le référentiel : TOeuf --> TPoule"));
    EXPECT_FALSE(Contient(Messages(e), "Erreur d'ordonnancement des tables dans le référentiel : TPoule"));
    delete e;
}

TEST_F(Referentiel, CopieDUneBaseStructureLignesEtMarques) {
    TTable* classes = Table(TClasseEcole::Classe());
    TTable* internes = Table(TEleveInterne::Classe());
    TTable* maillons = Table(TMaillon::Classe());
    TArticle* a = AjouterClasse(*classes, "6A", 1);
    AjouterEleve(*internes, "Alix", 11, a);
    // Un maillon qui se désigne lui-même : sa référence se résout dans la copie aussi.
    TArticle* m = TArticle::CreerTransitoire(TMaillon::Classe(), nullptr, kIndiceArticleNul);
    const uint32_t nm = maillons->AjouterArticle(m);
    m->Relacher();
    maillons->ArticleDeNumero(nm)->SetReference(1, maillons->ArticleDeNumero(nm));
    TBase cible;
    TTable* ancienne = nullptr;
    ASSERT_EQ(cible.CreerTable(TTuteur::Classe(), &ancienne), nullptr);
    ASSERT_TRUE(TReferentiel::DupliquerBase(base.get(), &cible));
    EXPECT_EQ(cible.Tables.size(), 3u);
    EXPECT_EQ(EntreeDe(TTuteur::Classe(), &cible), "rien");  // les tables d'avant sont parties
    EXPECT_EQ(EntreeDe(TEleveInterne::Classe(), &cible), "table");
    EXPECT_EQ(EntreeDe(TEleve::Classe(), &cible), "marque");
    EXPECT_EQ(EntreeDe(TArticle::Classe(), &cible), "marque");
    TTable* cc = cible.TableDeClasse(TClasseEcole::Classe());
    TTable* ci = cible.TableDeClasse(TEleveInterne::Classe());
    TTable* cm = cible.TableDeClasse(TMaillon::Classe());
    ASSERT_TRUE(cc && ci && cm);
    EXPECT_NE(cc, classes);
    ASSERT_NE(ci->ArticleDeNumero(1), nullptr);
    EXPECT_EQ(ci->ArticleDeNumero(1)->GetReference(kClasse)->Table(), cc);
    EXPECT_EQ(cm->ArticleDeNumero(nm)->GetReference(1)->Table(), cm);
    // Les index sont copiés : le doublon est refusé.
    EXPECT_EQ(AjouterClasse(*cc, "6A", 2), nullptr);
    EXPECT_EQ(TReferentiel::Verifier(), nullptr);
    EXPECT_TRUE(TReferentiel::SupprimerTablesDeBase(&cible));
    EXPECT_TRUE(cible.Tables.empty());
    EXPECT_EQ(EntreeDe(TArticle::Classe(), &cible), "rien");
    Collecter();
}

TEST_F(Referentiel, CheminDAccesIncorrect) {
    ASSERT_TRUE(TReferentiel::EnregistrerClasse(TCheminFaux::Classe()));
    TErreur* e = TReferentiel::VerifierArbre();
    EXPECT_TRUE(Contient(Messages(e), "L'élément (TEleve, 1) du chemin est incorrect"));
    delete e;
    // Le nœud ôté (il ne le serait jamais dans le programme), l'arbre redevient juste.
    TNoeudReferentiel* n = Noeud(TCheminFaux::Classe());
    ASSERT_TRUE(TReferentiel::Racine()->RetirerFils(n));
    delete n;
    EXPECT_EQ(TReferentiel::VerifierArbre(), nullptr);
}

TEST_F(Referentiel, VerificationParLeServiceDeLApplication) {
    Table(TEleveInterne::Classe());
    TTable* eleve = Table(TEleve::Classe());
    EXPECT_TRUE(TReferentiel::VerificationActive());
    TServiceVerifiables* service = TServiceVerifiablesApplication::Service();
    ASSERT_NE(service, nullptr);
    TErreur* e = nullptr;
    service->SetVerificationActive(true);
    static_cast<IVerifiable*>(TReferentiel::Racine())->Verifier(service->GetOptions(), e);
    EXPECT_TRUE(Contient(Messages(e), "Un fils du noeud ne doit pas avoir la même base"));
    delete e;
    EXPECT_FALSE(TReferentiel::VerificationActive());
    // Éteinte, elle ne vérifie plus rien jusqu'au prochain changement.
    e = nullptr;
    static_cast<IVerifiable*>(TReferentiel::Racine())->Verifier(service->GetOptions(), e);
    EXPECT_EQ(e, nullptr);
    Liberer(eleve);
    EXPECT_TRUE(TReferentiel::VerificationActive());
}

TEST_F(Referentiel, ExportDuReferentielSansLesClassesAbsentesDeLaBase) {
    Table(TEleveInterne::Classe());
    XmlDocument doc;
    XmlElement racine = doc.Root("export");
    TReferentiel::EcrireXML(racine, base.get());
    XmlDocument attendu;
    ASSERT_TRUE(attendu.LoadFromString(R"(<export><referentiel><noeud classe="TArticle">
        <noeud classe="TEleve"><champ nom="Nom" type="STRING"/><champ nom="Age" type="INTEGER"/>
          <champ nom="Classe" type="TCLASSEECOLE"/><noeud classe="TEleveInterne"/></noeud>
        </noeud></referentiel></export>)"));
    std::string difference;
    EXPECT_TRUE(XmlEqual(doc, attendu, &difference)) << difference << "\n" << doc.SaveToString();
}

} // namespace
} // namespace tvl::essai
