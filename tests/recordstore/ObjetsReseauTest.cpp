// Network bases, tables and articles: Idents given by the table, the declaration exchange between
// two stations, transactions over the base's interlocutor types, streams by reference, and the
// program's base that makes every order local.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ArrayOfObject.h"
#include "objectdb/ProprietesPubliees.h"
#include "platform/rtl/Stream.h"
#include "recordstore/ArticleReseau.h"
#include "recordstore/BaseTavelin.h"
#include "recordstore/OrdresReseau.h"
#include "recordstore/TableReseau.h"
#include "recordstore/TablePersistante.h"

namespace tvl {
namespace {

// Ident (0) inherited, Nom (1) unique.
class TEssaiReseau : public TArticleReseau {
    TVL_CLASSE(TEssaiReseau)
public:
    void DefinirIndex(TTable& table) const override {
        TArticleReseau::DefinirIndex(table);
        table.CreerIndex("Nom", {{1, 0, 0}}, ruiCleUnique);
    }
};
class TAutreReseau : public TArticleReseau {
    TVL_CLASSE(TAutreReseau)
};
TVL_DEFINIR_CLASSE(TEssaiReseau, TArticleReseau, &CreerInstance<TEssaiReseau>, &CreerInstance<TEssaiReseau>)
TVL_DEFINIR_CLASSE(TAutreReseau, TArticleReseau, &CreerInstance<TAutreReseau>)
const TInfoPropriete kEssai[] = {{"Nom", "STRING", tkLString, nullptr, 1}};

// A type whose validation fails with its own message.
class TTypeEnEchec : public TTypeInterlocuteur {
    TVL_CLASSE(TTypeEnEchec)
public:
    TErreur* ValiderTransaction() override { return new TErreur(std::string("echec ") + ClassName()); }
};
class TAutreTypeEnEchec : public TTypeEnEchec {
    TVL_CLASSE(TAutreTypeEnEchec)
};
class TTypeSansEchec : public TTypeInterlocuteur {
    TVL_CLASSE(TTypeSansEchec)
};
TVL_DEFINIR_CLASSE(TTypeEnEchec, TTypeInterlocuteur, CreerInstance<TTypeEnEchec>)
TVL_DEFINIR_CLASSE(TAutreTypeEnEchec, TTypeEnEchec, CreerInstance<TAutreTypeEnEchec>)
TVL_DEFINIR_CLASSE(TTypeSansEchec, TTypeInterlocuteur, CreerInstance<TTypeSansEchec>)

// A remote side that accepts everything.
class TDistant : public TObjetInterfacable, public IInterlocuteurReseau {
    TVL_CLASSE(TDistant)
public:
    TErreur* EnvoyerOrdre(TOrdreReseau*, const std::string&) override { return nullptr; }
    void Transmettre(TObjet*) override {}
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override {
        if (iid == IInterlocuteurReseau::IID) {
            *sortie = static_cast<IInterlocuteurReseau*>(this);
            return true;
        }
        return TObjetInterfacable::GetInterface(iid, sortie);
    }
};
TVL_DEFINIR_CLASSE(TDistant, TObjetInterfacable)

class ObjetsReseau : public ::testing::Test {
protected:
    void SetUp() override {
        EnregistrerProprietesPubliees(TEssaiReseau::Classe(), kEssai);
        for (ClasseRef c : {TEssaiReseau::Classe(), TAutreReseau::Classe()}) TGestionnaireNomsDeClasse::EnregistrerClasse(c);
    }
    void TearDown() override {
        if (TServiceCollectables* s = TServiceCollectablesApplication::Service()) delete s->Executer();
    }
    static TTableReseau* Table(TBase& base, ClasseRef classe) {
        TTable* t = nullptr;
        TErreur* e = base.CreerTable(classe, &t);
        EXPECT_EQ(e, nullptr);
        delete e;
        return dynamic_cast<TTableReseau*>(t);
    }
    // A new article through TArticleReseau.Creer; its Ident, or 0 when refused.
    static uint32_t Creer(TTableReseau& t, const std::string& nom, uint32_t ident = 0) {
        TArticle* a = TArticle::CreerTransitoire(t.ClasseArticle, nullptr, kIndiceArticleNul);
        auto* r = static_cast<TArticleReseau*>(a);
        r->SetIdent(TArticleReseau::kChampIdent, ident);
        a->SetString(1, nom);
        TErreur* e = a->Creer(&t);
        const uint32_t resultat = e ? 0 : r->GetIdent();
        delete e;
        a->Relacher();
        return resultat;
    }
    // A declaration list with storage, as a peer's list arrives: written by one side, read here.
    static std::unique_ptr<TDeclarationObjetsReseau> Transmise(TDeclarationObjetsReseau* source) {
        rtl::MemoryStream flux;
        TBinaryFormatter f(&flux);
        if (source) source->EcrireDeclaration(&f);
        else {
            TArrayOfTObject vide(32, true, false);
            f.EcrireObjet(&vide, nullptr);
        }
        flux.SetPosition(0);
        auto liste = std::make_unique<TDeclarationObjetsReseau>();
        liste->LireDeclaration(&f);
        return liste;
    }
    static bool Reussi(TErreur* e) {
        const bool ok = e == nullptr;
        delete e;
        return ok;
    }
};

TEST_F(ObjetsReseau, IdentsDonnesParLaTableSaufAuChargement) {
    TBaseReseau base("essai");
    TTableReseau* t = Table(base, TEssaiReseau::Classe());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Index(1)->Nom, "ArticleParIdent");
    EXPECT_EQ(Creer(*t, "a"), 1u);
    EXPECT_EQ(Creer(*t, "b"), 2u);
    // a refusal (the name is unique) leaves the counter where it was
    EXPECT_EQ(Creer(*t, "a"), 0u);
    EXPECT_EQ(t->DernierIdent, 2u);
    EXPECT_EQ(Creer(*t, "c"), 3u);
    // loading keeps the caller's Ident and does not move the counter
    t->SetEtat(EI_EnChargement);
    EXPECT_EQ(Creer(*t, "d", 40), 40u);
    t->SetEtat(EI_Valide);
    EXPECT_EQ(t->DernierIdent, 3u);
    EXPECT_EQ(t->NombreArticles, 4u);
}

TEST_F(ObjetsReseau, EnregistreesSousUnIdentifiantJusquALeurDestruction) {
    TIdentifiantReseau idBase, idTable;
    {
        TBasePersistante base("essai");
        TTableReseau* t = Table(base, TEssaiReseau::Classe());
        EXPECT_TRUE(t->InheritsFrom(TTablePersistante::Classe()));
        idBase = base.Identifiant;
        idTable = t->Identifiant;
        EXPECT_FALSE(idBase.EstNul());
        EXPECT_FALSE(idTable.EstNul());
        EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(idBase), &base);
        EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(idTable), t);
    }
    EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(idBase), nullptr);
    EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(idTable), nullptr);
}

// Station A declares its base; station B, built the same way, takes A's identifiers.
TEST_F(ObjetsReseau, EchangeDeDeclarationsEntreDeuxPostes) {
    TBaseReseau a("base tavelin");
    TTableReseau* a1 = Table(a, TEssaiReseau::Classe());
    TTableReseau* a2 = Table(a, TEssaiReseau::Classe());  // two tables of one class
    TTableReseau* a3 = Table(a, TAutreReseau::Classe());
    auto declarees = Transmise(nullptr);
    a.Declarer(declarees.get());
    ASSERT_EQ(declarees->Nombre(), 4);
    auto* db = Transtyper<TInfoDeclarationBaseReseau>(declarees->Declaration(0));
    EXPECT_EQ(db->Nom, "base tavelin");
    EXPECT_EQ(db->Libelle, "base tavelin");
    EXPECT_EQ(db->NombreTables, 3u);
    EXPECT_EQ(Transtyper<TInfoDeclarationTableReseau>(declarees->Declaration(3))->NomClasseArticle, "TAutreReseau");

    // what station B receives: A's list through a stream; B's tables in another order
    auto recue = Transmise(declarees.get());
    // A still holds its identifiers: B's objects must be found instead of them once applied
    const std::vector<TIdentifiantReseau> ids{a.Identifiant, a1->Identifiant, a2->Identifiant, a3->Identifiant};
    TGestionnaireIdentificationReseau::Desenregistrer(&a);
    for (TTableReseau* t : {a1, a2, a3}) TGestionnaireIdentificationReseau::Desenregistrer(t);

    TBaseReseau b("autre nom");
    TTableReseau* b3 = Table(b, TAutreReseau::Classe());
    TTableReseau* b1 = Table(b, TEssaiReseau::Classe());
    TTableReseau* b2 = Table(b, TEssaiReseau::Classe());
    TTableReseau* b4 = Table(b, TEssaiReseau::Classe());  // no declaration left for it
    const TIdentifiantReseau avantB4 = b4->Identifiant;
    b.Parametrer(recue.get());
    EXPECT_EQ(b.Identifiant, ids[0]);
    EXPECT_EQ(b1->Identifiant, ids[1]);
    EXPECT_EQ(b2->Identifiant, ids[2]);
    EXPECT_EQ(b3->Identifiant, ids[3]);
    EXPECT_EQ(b4->Identifiant, avantB4);
    EXPECT_EQ(recue->Nombre(), 0);
    EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(ids[0]), &b);
    EXPECT_EQ(TGestionnaireIdentificationReseau::Trouver(ids[2]), b2);
    // Parametrer on an empty list changes nothing
    b.Parametrer(recue.get());
    EXPECT_EQ(b.Identifiant, ids[0]);
}

TEST_F(ObjetsReseau, EcrituresParReferenceEtParDeclaration) {
    TBaseReseau base("essai");
    TTableReseau* t = Table(base, TEssaiReseau::Classe());
    {
        rtl::MemoryStream flux;
        TBinaryFormatter f(&flux);
        t->Ecrire(&f, TFSObjetParReference::Classe());
        ASSERT_EQ(flux.Bytes().size(), 16u);
        EXPECT_EQ(0, std::memcmp(flux.Bytes().data(), t->Identifiant.Octets.data(), 16));
    }
    // as a declaration: the identifier then the article class; read back on a blank table
    rtl::MemoryStream flux;
    TBinaryFormatter f(&flux);
    t->Ecrire(&f, TFSDeclarationObjet::Classe());
    flux.SetPosition(0);
    TTableReseau lue(Vierge);
    lue.Lire(&f, TFSDeclarationObjet::Classe());
    EXPECT_EQ(lue.Identifiant, t->Identifiant);
    EXPECT_EQ(lue.ClasseArticle, TEssaiReseau::Classe());
    EXPECT_EQ(f.GetPosition(), flux.Size());
    // an article class nobody registered gives none
    rtl::MemoryStream inconnu;
    TBinaryFormatter g(&inconnu);
    EcrireIdentifiant(t->Identifiant, &g);
    g.EcrireChaine("TPasInscrite");
    inconnu.SetPosition(0);
    lue.Lire(&g, TFSDeclarationObjet::Classe());
    EXPECT_EQ(lue.ClasseArticle, nullptr);
    lue.Identifiant = {};
    // a base by reference is its identifier alone; otherwise its name and number follow
    rtl::MemoryStream fb;
    TBinaryFormatter h(&fb);
    base.Ecrire(&h, TFSObjetParReference::Classe());
    EXPECT_EQ(fb.Bytes().size(), 16u);
    base.Ecrire(&h, TFSDeclarationObjet::Classe());
    fb.SetPosition(16);
    TBaseReseau relue(Vierge);
    relue.Lire(&h, TFSDeclarationObjet::Classe());
    EXPECT_EQ(relue.Nom, "essai");
    EXPECT_EQ(relue.Numero, 1);
    EXPECT_EQ(relue.Identifiant, base.Identifiant);
    relue.Identifiant = {};
}

TEST_F(ObjetsReseau, ArticleRelusParSonIdentDansSaTable) {
    TBaseReseau base("essai");
    TTableReseau* t = Table(base, TEssaiReseau::Classe());
    Creer(*t, "a");
    Creer(*t, "b");
    Creer(*t, "c");
    ASSERT_TRUE(Reussi(t->ArticleDeNumero(1)->Supprimer()));  // rows no longer follow Idents
    Creer(*t, "d");  // Ident 4 reuses row 0
    TArticle* d = t->ArticleDeNumero(1);
    ASSERT_EQ(static_cast<TArticleReseau*>(d)->GetIdent(), 4u);

    rtl::MemoryStream flux;
    TBinaryFormatter f(&flux);
    f.EcrireObjet(d, nullptr);
    f.EcrireObjet(t->ArticleDeNumero(3), nullptr);
    flux.SetPosition(0);
    std::unique_ptr<TObjet> l1(f.LireObjet(nullptr)), l2(f.LireObjet(nullptr));
    auto* r1 = Transtyper<TArticleReseau>(l1.get());
    auto* r2 = Transtyper<TArticleReseau>(l2.get());
    EXPECT_EQ(r1->Nature, NA_Detache);
    EXPECT_EQ(r1->TableLigne, t);
    EXPECT_EQ(r1->Ligne, 0u);
    EXPECT_EQ(r1->GetString(1), "d");
    EXPECT_EQ(r2->GetString(1), "c");
    // an Ident that the table no longer holds designates no row
    ASSERT_TRUE(Reussi(t->ArticleDeNumero(3)->Supprimer()));
    flux.SetPosition(0);
    std::unique_ptr<TObjet> passe(f.LireObjet(nullptr));
    std::unique_ptr<TObjet> l3(f.LireObjet(nullptr));
    EXPECT_EQ(Transtyper<TArticleReseau>(l3.get())->Ligne, kIndiceArticleNul);
}

TEST_F(ObjetsReseau, TransactionsDesTypesDInterlocuteurDeLaBase) {
    TBaseReseau base("essai");
    EXPECT_EQ(base.TypeInterlocuteur(TTypeSansEchec::Classe()), nullptr);
    TTypeInterlocuteur* sans = base.AjouterTypeInterlocuteur(TTypeSansEchec::Classe());
    ASSERT_NE(sans, nullptr);
    EXPECT_EQ(base.AjouterTypeInterlocuteur(TTypeSansEchec::Classe()), sans);
    EXPECT_EQ(base.TypesInterlocuteur.size(), 1u);
    EXPECT_EQ(base.TypeInterlocuteur(TTypeSansEchec::Classe()), sans);

    auto* t = Supports<ITransactionnel>(static_cast<TObjet*>(&base));
    ASSERT_NE(t, nullptr);
    t->DebuterTransaction();
    EXPECT_TRUE(base.EnTransaction());
    EXPECT_TRUE(sans->EnTransaction());
    TErreur* e = t->ValiderTransaction();
    EXPECT_EQ(e, nullptr);
    t->TerminerTransaction();
    EXPECT_FALSE(base.TransactionEnCours);
    EXPECT_FALSE(sans->EnTransaction());

    base.AjouterTypeInterlocuteur(TTypeEnEchec::Classe());
    base.AjouterTypeInterlocuteur(TAutreTypeEnEchec::Classe());
    std::unique_ptr<TErreur> deux(t->ValiderTransaction());
    ASSERT_NE(deux, nullptr);
    EXPECT_EQ(deux->GetMessage(), "TBaseReseau : ValiderTransaction");
    ASSERT_EQ(deux->NombreFils(), 2);
    EXPECT_EQ(static_cast<TErreur*>(deux->Fils(1))->GetMessage(), "echec TAutreTypeEnEchec");
}

TEST_F(ObjetsReseau, LaBaseDuProgrammeRendLesOrdresLocaux) {
    auto base = std::make_unique<TBaseTavelin>(kNomBaseTavelin);
    ASSERT_NE(base->Interlocuteur, nullptr);
    EXPECT_EQ(base->Nom, "base tavelin");
    EXPECT_EQ(base->Interlocuteur->Base, base.get());
    EXPECT_EQ(base->Interlocuteur->Comportement, TComportementLocal::Classe());
    EXPECT_EQ(TGestionnaireTypesInterlocuteur::InterlocuteurCourant(), base->Interlocuteur);
    TTypeInterlocuteur* type = base->TypeInterlocuteur(TPersistanceTavelin::Classe());
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(base->Interlocuteur->TypeInterlocuteur, type);
    EXPECT_EQ(type->Interlocuteurs.back(), base->Interlocuteur);

    // with a remote side, an interlocutor of a base sends its orders
    TDistant distant;
    auto* envoi = new TInterlocuteurBase(type, base.get(), &distant);
    EXPECT_EQ(envoi->Comportement, TComportementEnvoiRequete::Classe());

    // the interlocutor outlives the base (its type owns it) without pointing to it
    TInterlocuteurBase* i = base->Interlocuteur;
    base.reset();
    EXPECT_EQ(i->Base, nullptr);
    envoi->Base = nullptr;
}

} // namespace
} // namespace tvl
