#include <gtest/gtest.h>

#include <string>

#include "foundation/ObjetInterfacable.h"
#include "platform/rtl/Exceptions.h"

using namespace tvl;

namespace {

class ITest : public virtual IInterface {
public:
    static constexpr TGUID IID{0x11111111, 0x2222, 0x3333, {1, 2, 3, 4, 5, 6, 7, 8}};
    virtual int Valeur() = 0;
};

class TAvecInterface : public TObjetInterfacable, public ITest {
    TVL_CLASSE(TAvecInterface)
public:
    int Valeur() override { return 42; }
    bool GetInterface(const TGUID& iid, void** sortie) noexcept override {
        if (iid == ITest::IID) {
            *sortie = static_cast<ITest*>(this);
            return true;
        }
        return TObjetInterfacable::GetInterface(iid, sortie);
    }
};
TVL_DEFINIR_CLASSE(TAvecInterface, TObjetInterfacable)

class TOutil : public TClasseNonInstanciable {
    TVL_CLASSE(TOutil)
};
TVL_DEFINIR_CLASSE(TOutil, TClasseNonInstanciable, CreerInstance<TOutil>)

// Classes finalisables de test, sur un registre à elles.
TRegistreClassesFinalisables* registre = nullptr;
std::string journal;

struct TFinA : TClasseFinalisable {
    TVL_CLASSE(TFinA)
public:
    static void Finaliser();
};
struct TFinB : TClasseFinalisable {
    TVL_CLASSE(TFinB)
public:
    static void Finaliser();
};
struct TFinPing : TClasseFinalisable {
    TVL_CLASSE(TFinPing)
public:
    static void Finaliser();
};
struct TFinPong : TClasseFinalisable {
    TVL_CLASSE(TFinPong)
public:
    static void Finaliser();
};
TVL_DEFINIR_CLASSE(TFinA, TClasseFinalisable, nullptr, nullptr, &TFinA::Finaliser)
TVL_DEFINIR_CLASSE(TFinB, TClasseFinalisable, nullptr, nullptr, &TFinB::Finaliser)
TVL_DEFINIR_CLASSE(TFinPing, TClasseFinalisable, nullptr, nullptr, &TFinPing::Finaliser)
TVL_DEFINIR_CLASSE(TFinPong, TClasseFinalisable, nullptr, nullptr, &TFinPong::Finaliser)
// A crée au passage le singleton de B, qui s'enregistre.
void TFinA::Finaliser() {
    journal += "A";
    registre->Enregistrer(TFinB::Classe());
}
void TFinB::Finaliser() { journal += "B"; }
void TFinPing::Finaliser() {
    journal += "i";
    registre->Enregistrer(TFinPong::Classe());
}
void TFinPong::Finaliser() {
    journal += "o";
    registre->Enregistrer(TFinPing::Classe());
}

} // namespace

TEST(ObjetInterfacable, ReferencesSansComptage) {
    auto* o = new TAvecInterface;
    ITest* i = Supports<ITest>(o);
    ASSERT_NE(i, nullptr);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(i->_AddRef(), 1);
        EXPECT_EQ(i->_Release(), 1);
    }
    EXPECT_EQ(i->_Release(), 1);
    EXPECT_EQ(i->Valeur(), 42);
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(i->QueryInterface(TGUID{9, 9, 9, {}}, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(i->QueryInterface(IInterface::IID, &p), S_OK);
    EXPECT_EQ(static_cast<IInterface*>(p)->Objet(), o);
    delete o;
}

TEST(ObjetInterfacable, MetaclassesEtTranstypage) {
    TAvecInterface o;
    EXPECT_STREQ(o.ClassName(), "TAvecInterface");
    EXPECT_TRUE(o.InheritsFrom(TObjetInterfacable::Classe()));
    EXPECT_FALSE(o.InheritsFrom(TListeObjetsInterfacable::Classe()));
    EXPECT_EQ(Transtyper<TObjetInterfacable>(&o), &o);
    EXPECT_EQ(Transtyper<TListeObjetsInterfacable>(nullptr), nullptr);
    EXPECT_THROW(Transtyper<TListeObjetsInterfacable>(&o), rtl::EInvalidCast);
    // Une classe non instanciable se crée comme un objet ordinaire.
    TObjet* outil = TOutil::Classe()->creer();
    EXPECT_STREQ(outil->ClassName(), "TOutil");
    delete outil;
}

TEST(ObjetInterfacable, ListeQuiPossede) {
    TListeObjetsInterfacable l;
    auto* a = new TAvecInterface;
    auto* b = new TAvecInterface;
    l.Add(a);
    l.Add(b);
    l.Add(new TAvecInterface);
    EXPECT_EQ(l.Extract(b), b);  // extrait : pas libéré
    delete b;
    EXPECT_EQ(l.Remove(a), 0);
    EXPECT_EQ(l.Count(), 1);
    EXPECT_EQ(l.Extract(a), nullptr);
    EXPECT_THROW(l.Items(5), rtl::EListError);
}

TEST(ClassesFinalisables, EnregistrementEtFinalisation) {
    TRegistreClassesFinalisables r;
    registre = &r;
    journal.clear();
    EXPECT_EQ(r.Finaliser(), 0);  // rien d'enregistré : rien à faire
    r.Enregistrer(TFinA::Classe());
    r.Enregistrer(TFinA::Classe());
    EXPECT_EQ(r.Classes().size(), 1u);
    EXPECT_EQ(r.Finaliser(), 2);
    EXPECT_EQ(journal, "AB");  // B, enregistrée pendant la finalisation de A, est finalisée ensuite
    EXPECT_FALSE(r.Existe());
}

TEST(ClassesFinalisables, BoucleBornee) {
    TRegistreClassesFinalisables r;
    registre = &r;
    journal.clear();
    r.Enregistrer(TFinPing::Classe());
    r.Enregistrer(TFinPong::Classe());
    EXPECT_EQ(r.Finaliser(), 2 + 101);
    EXPECT_EQ(journal.size(), 103u);
}
