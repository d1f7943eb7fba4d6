// Les paramètres : registre des noms de type, copie, aller-retour de chaque classe par son nom de
// classe, inscription des temporaires, trace.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/ArrayOfInteger.h"
#include "foundation/Temporaires.h"
#include "objectdb/Parametres.h"
#include "platform/rtl/Exceptions.h"

namespace tvl {
namespace {

TEST(Parametres, RegistreDesNomsDeType) {
    EXPECT_EQ(ClasseParametreDeType("Double"), nullptr);
    EXPECT_EQ(ClasseParametreDeType("DOUBLE"), TParametreDouble::Classe());
    EXPECT_EQ(ClasseParametreDeType("LONGINT"), TParametreInteger::Classe());
    EXPECT_EQ(ClasseParametreDeType("TYPEDUREESTOCKEE"), TParametreDuree::Classe());
    EXPECT_EQ(ClasseParametreDeType("TYPEREFERENCEARTICLE"), nullptr);
    EnregistrerTypeParametre(TParametreInteger::Classe(), "EssaiType");
    EnregistrerTypeParametre(TParametreString::Classe(), "EssaiType");
    EXPECT_EQ(ClasseParametreDeType("ESSAITYPE"), TParametreString::Classe());
}

template <class P> std::unique_ptr<P> AllerRetour(P& source) {
    rtl::MemoryStream flux;
    TBinaryFormatter f(&flux);
    f.EcrireObjet(&source, nullptr);
    flux.SetPosition(0);
    std::unique_ptr<TObjet> o(f.LireObjet(nullptr));
    auto* p = dynamic_cast<P*>(o.get());
    EXPECT_NE(p, nullptr) << P::Classe()->nom;
    if (p) o.release();
    return std::unique_ptr<P>(p);
}

template <class P> void VerifierAllerRetour(const typename P::Valeur& valeur) {
    P source("Nom", false);
    source.Position = 12;
    source.SetValeur(valeur);
    auto lu = AllerRetour(source);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Nom, "Nom");
    EXPECT_EQ(lu->Position, 12);
    EXPECT_FALSE(lu->Temporaire);
    EXPECT_TRUE(lu->GetValeur() == valeur) << P::Classe()->nom;
}

TEST(Parametres, AllerRetourDeChaqueClasse) {
    VerifierAllerRetour<TParametreInteger>(-7);
    VerifierAllerRetour<TParametreBooleen>(true);
    VerifierAllerRetour<TParametreCardinal>(0xFFFFFFFFu);
    VerifierAllerRetour<TParametreDouble>(0.1);
    VerifierAllerRetour<TParametreInt64>(INT64_MIN);
    VerifierAllerRetour<TParametreReal>(-3.5);
    VerifierAllerRetour<TParametreSingle>(0.1f);
    VerifierAllerRetour<TParametreString>("\xE9t\xE9");
    VerifierAllerRetour<TParametreTDateTime>(45000.25);
    VerifierAllerRetour<TParametreWideString>(u"\u20AC1");
    VerifierAllerRetour<TParametreIdent>(123456u);

    TParametreDuree duree("D", false);
    duree.SetValeur(TypeDureeStockee{1.5, nullptr});
    EXPECT_EQ(AllerRetour(duree)->GetValeur().Valeur, 1.5);

    // Référence et interface reviennent nulles.
    TParametreReferenceArticle reference("R", false);
    reference.SetValeur(TypeReferenceArticle(4, reinterpret_cast<TCustomTable*>(0x10)));
    EXPECT_TRUE(EstReferenceNulle(AllerRetour(reference)->GetValeur()));
    TObjetInterfacable cible;
    TParametreInterface interface("I", false);
    interface.SetValeur(&cible);
    EXPECT_EQ(AllerRetour(interface)->GetValeur(), nullptr);

    // Un objet revient neuf, confié au ramasse-miettes.
    TArrayOfInteger tableau;
    tableau.Ajouter(5);
    TParametreObject objet("O", false);
    objet.SetValeur(&tableau);
    auto lu = AllerRetour(objet);
    auto* relu = dynamic_cast<TArrayOfInteger*>(lu->GetValeur());
    ASSERT_NE(relu, nullptr);
    EXPECT_NE(relu, &tableau);
    EXPECT_EQ(relu->GetElement(0), 5);
    EXPECT_GE(TRamasseMiettes::IndexDe(relu), 0);
}

TEST(Parametres, TemporairesInscrits) {
    auto* temporaire = new TParametreInteger("T", true);
    EXPECT_TRUE(temporaire->EstEnregistre());
    auto lu = AllerRetour(*temporaire);
    EXPECT_TRUE(lu->Temporaire);
    EXPECT_TRUE(lu->EstEnregistre());
    lu->Desenregistrer();
    lu->Temporaire = false;
    TParametreInteger durable("D", false);
    EXPECT_FALSE(AllerRetour(durable)->EstEnregistre());
    temporaire->Desenregistrer();
    temporaire->Temporaire = false;
    delete temporaire;
}

TEST(Parametres, Assigner) {
    TParametreInteger a("A", false), b("B", false);
    a.SetValeur(4);
    b.Position = 9;
    b.Assigner(a);
    EXPECT_EQ(b.Nom, "A");
    EXPECT_EQ(b.GetValeur(), 4);
    EXPECT_EQ(b.Position, 9);
    EXPECT_FALSE(b.Temporaire);
    TParametreString s("S", false);
    s.SetValeur("x");
    EXPECT_THROW(s.Assigner(a), rtl::EInvalidCast);
    EXPECT_EQ(s.Nom, "A");
    EXPECT_EQ(s.GetValeur(), "x");
}

TEST(Parametres, Trace) {
    TCustomTraceur traceur;
    TParametreDouble d("X", false);
    d.SetValeur(2.5);
    EXPECT_EQ(d.TracerProprietes(&traceur), "Double\r\n  Valeur = 2,5\r\n");
    TParametreReferenceArticle nulle("R", false);
    EXPECT_EQ(nulle.Tracer(0, &traceur), "TParametreReferenceArticle\r\n");
    d.GetTracable()->SetTraceActive(false);
    EXPECT_EQ(d.TexteDeTrace(), "");
    EXPECT_EQ(d.Tracer(0, &traceur), "");
}

TEST(Parametres, CreationParLeNomDeType) {
    std::unique_ptr<TCustomParametre> p(CreerParametre(ClasseParametreDeType("CARDINAL"), "Nombre", false));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Nom, "Nombre");
    EXPECT_STREQ(p->ClassName(), "TParametreCardinal");
    EXPECT_EQ(CreerParametre(TArrayOfInteger::Classe(), "x", false), nullptr);
}

} // namespace
} // namespace tvl
