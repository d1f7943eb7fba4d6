// Les propriétés publiées : tables déclarées par classe, listes de descripteurs, placeholders des
// indices sautés, paramètres attachés, flux et trace.
#include <gtest/gtest.h>

#include <type_traits>

#include "foundation/ArrayOfInteger.h"
#include "objectdb/ProprietesPubliees.h"
#include "platform/rtl/Exceptions.h"

namespace tvl {

// Deux classes d'essai et leurs tables, tenues contre leurs accesseurs plus bas.
class TEssaiBase : public TObjet {
    TVL_CLASSE(TEssaiBase)
public:
    int32_t Numero() const { return numero_; }
    const std::string& Nom() const { return nom_; }

private:
    int32_t numero_ = 0;
    std::string nom_;
};

class TEssaiFille : public TEssaiBase {
    TVL_CLASSE(TEssaiFille)
public:
    TArrayOfInteger* Liste() const { return nullptr; }
    double Poids() const { return 0; }
};

class TEssaiIndexe : public TObjet {
    TVL_CLASSE(TEssaiIndexe)
};

TVL_DEFINIR_CLASSE(TEssaiBase, TObjet)
TVL_DEFINIR_CLASSE(TEssaiFille, TEssaiBase)
TVL_DEFINIR_CLASSE(TEssaiIndexe, TObjet)

namespace {

constexpr TInfoPropriete kProprietesBase[] = {
    {"Numero", "Integer", tkInteger},
    {"Nom", "String", tkLString},
};
const TInfoPropriete kProprietesFille[] = {
    {"Liste", "TArrayOfInteger", tkClass, TArrayOfInteger::Classe()},
    {"Poids", "Double", tkFloat, nullptr, kSansIndice, false},
};
constexpr TInfoPropriete kProprietesIndexe[] = {
    {"A", "Integer", tkInteger, nullptr, 0},
    {"B", "Integer", tkInteger, nullptr, 1},
    {"E", "Integer", tkInteger, nullptr, 4},
};

class Publiees : public ::testing::Test {
protected:
    void SetUp() override {
        EnregistrerProprietesPubliees(TEssaiBase::Classe(), kProprietesBase);
        EnregistrerProprietesPubliees(TEssaiFille::Classe(), kProprietesFille);
        EnregistrerProprietesPubliees(TEssaiIndexe::Classe(), kProprietesIndexe);
        TGestionnaireNomsDeClasse::EnregistrerClasse(TEssaiFille::Classe());
    }
};

TEST_F(Publiees, TablesTenuesContreLesAccesseurs) {
    static_assert(std::is_same_v<decltype(std::declval<TEssaiBase>().Numero()), int32_t>);
    static_assert(std::is_same_v<decltype(std::declval<TEssaiBase>().Nom()), const std::string&>);
    static_assert(std::is_same_v<decltype(std::declval<TEssaiFille>().Liste()), TArrayOfInteger*>);
    static_assert(std::is_same_v<decltype(std::declval<TEssaiFille>().Poids()), double>);
    const auto p = ProprietesPubliees(TEssaiFille::Classe());
    ASSERT_EQ(p.size(), 4u);
    EXPECT_STREQ(p[0]->Nom, "Numero");  // ancêtres d'abord, ordre de déclaration
    EXPECT_STREQ(p[1]->Nom, "Nom");
    EXPECT_STREQ(p[2]->Nom, "Liste");
    EXPECT_STREQ(p[3]->Nom, "Poids");
}

TEST_F(Publiees, ListeDesDescripteurs) {
    TListeProprietesPubliees liste(TEssaiFille::Classe());
    ASSERT_EQ(liste.GetNombreElements(), 4);
    EXPECT_EQ(liste.Descripteur(0)->NomDuType, "INTEGER");
    EXPECT_EQ(liste.Descripteur(0)->ClassePropriete, TObjet::Classe());
    EXPECT_EQ(liste.Descripteur(2)->ClassePropriete, TArrayOfInteger::Classe());
    EXPECT_EQ(liste.Descripteur(2)->Type, tkClass);
    EXPECT_FALSE(liste.Descripteur(3)->Stocke);
    EXPECT_EQ(liste.Descripteur(3)->Proprietaire, TEssaiFille::Classe());

    TListeProprietesPubliees indexe(TEssaiIndexe::Classe());
    ASSERT_EQ(indexe.GetNombreElements(), 5);
    EXPECT_EQ(indexe.Descripteur(2)->Libelle, "");
    EXPECT_EQ(indexe.Descripteur(3)->Libelle, "");
    EXPECT_EQ(indexe.Descripteur(4)->Libelle, "E");

    TListeProprietesPubliees vide(nullptr);
    EXPECT_EQ(vide.GetNombreElements(), 0);
    TProprietePubliee d(nullptr, "x", "TypeDureeStockee", tkFloat, TObjet::Classe(), true);
    EXPECT_EQ(d.NomDuType, "TYPEDUREESTOCKEE");
}

TEST_F(Publiees, ParametresAttaches) {
    TListeParametresPublies liste(TEssaiFille::Classe());
    ASSERT_EQ(liste.GetNombreElements(), 4);
    ASSERT_NE(liste.ParametreDeRang(0), nullptr);
    EXPECT_STREQ(liste.ParametreDeRang(0)->ClassName(), "TParametreInteger");
    EXPECT_EQ(liste.ParametreDeRang(0)->Nom, "Numero");
    EXPECT_STREQ(liste.ParametreDeRang(3)->ClassName(), "TParametreDouble");
    EXPECT_EQ(liste.ParametreDeRang(2), nullptr);  // aucun paramètre pour ce nom de type
}

std::vector<uint8_t> ImageProprietes(TCustomSerializable& o) {
    rtl::MemoryStream flux;
    TBinaryFormatter f(&flux);
    o.Ecrire(&f, nullptr);
    return flux.Bytes();
}

TEST_F(Publiees, Flux) {
    TProprietePubliee classe(TEssaiFille::Classe(), "Liste", "TArrayOfInteger", tkClass, TArrayOfInteger::Classe(), true);
    TProprietePubliee entier(TEssaiFille::Classe(), "Numero", "Integer", tkInteger, TObjet::Classe(), true);
    const auto a = ImageProprietes(classe), b = ImageProprietes(entier);
    // Cinq champs contre quatre : le nom de la classe en plus.
    EXPECT_EQ(a.size(), 4 + 11 + 4 + 5 + 4 + 15 + 4 + 4 + 15);
    EXPECT_EQ(b.size(), 4 + 11 + 4 + 6 + 4 + 7 + 4);

    TProprietePubliee lu;
    lu.ClassePropriete = TEssaiBase::Classe();
    // Le nom "TObject" laisse la classe telle qu'elle était.
    rtl::MemoryStream flux2;
    TBinaryFormatter f2(&flux2);
    f2.EcrireChaine("TEssaiFille");
    f2.EcrireChaine("L");
    f2.EcrireChaine("T");
    f2.EcrireEntier(tkClass);
    f2.EcrireChaine("TObject");
    flux2.SetPosition(0);
    lu.Lire(&f2, nullptr);
    EXPECT_EQ(lu.ClassePropriete, TEssaiBase::Classe());
    EXPECT_EQ(lu.Proprietaire, TEssaiFille::Classe());

    // Une liste de paramètres revient entière par son nom de classe.
    TListeParametresPublies liste(TEssaiFille::Classe());
    static_cast<TParametreInteger*>(liste.ParametreDeRang(0))->SetValeur(41);
    rtl::MemoryStream flux3;
    TBinaryFormatter f3(&flux3);
    f3.EcrireObjet(&liste, nullptr);
    flux3.SetPosition(0);
    std::unique_ptr<TObjet> o(f3.LireObjet(nullptr));
    auto* relue = dynamic_cast<TListeParametresPublies*>(o.get());
    ASSERT_NE(relue, nullptr);
    EXPECT_EQ(relue->ClasseDecrite, TEssaiFille::Classe());
    EXPECT_EQ(relue->ClasseDescripteur, TParametrePublie::Classe());
    ASSERT_EQ(relue->GetNombreElements(), 4);
    EXPECT_EQ(static_cast<TParametreInteger*>(relue->ParametreDeRang(0))->GetValeur(), 41);
    EXPECT_EQ(relue->Descripteur(2)->ClassePropriete, TArrayOfInteger::Classe());
}

TEST_F(Publiees, ParametreLuQuiNEnEstPasUn) {
    rtl::MemoryStream flux;
    TBinaryFormatter f(&flux);
    TProprietePubliee(nullptr, "x", "Integer", tkInteger, TObjet::Classe(), true).Ecrire(&f, nullptr);
    TArrayOfInteger intrus;
    f.EcrireObjet(&intrus, nullptr);
    flux.SetPosition(0);
    TParametrePublie p;
    EXPECT_THROW(p.Lire(&f, nullptr), rtl::EInvalidCast);
}

TEST_F(Publiees, Trace) {
    EXPECT_EQ(TProprietePubliee::TexteDeTrace(nullptr), "NULL");
    TCustomTraceur traceur;
    TProprietePubliee d(nullptr, "Liste", "X", tkClass, TArrayOfInteger::Classe(), true);
    EXPECT_EQ(d.TracerProprietes(&traceur),
              "Libelle = Liste\r\nNomDuType = X\r\nType = tkClass\r\nClasse = TArrayOfInteger\r\n");
    TListeParametresPublies liste(TEssaiBase::Classe());
    auto* p = static_cast<TParametrePublie*>(liste.Descripteur(0));
    EXPECT_NE(p->TracerProprietes(&traceur).find("Parametre = "), std::string::npos);
}

} // namespace
} // namespace tvl
