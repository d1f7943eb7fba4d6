#pragma once
// Tableaux d'objets. Seul TArrayOfTObject libère ses objets quand il les possède.
#include "foundation/ArrayInstances.h"

namespace tvl {

struct TMethodesElementObjet {
    using Element = TObjet*;
    // La comparaison des objets comparables, sinon l'ordre des adresses.
    static int Comparer(TObjet* a, TObjet* b, void* donnee, int32_t);
    static void Copier(TObjet* source, Element& destination, TObjet*) { destination = source; }
    static std::string Tracer(TObjet* e, uint8_t option, TCustomTraceur* traceur);
    static void Ecrire(TObjet* e, IFormatter* f, ClasseRef mode) { f->EcrireObjet(e, mode); }
    static Element Lire(IFormatter* f, ClasseRef mode) { return f->LireObjet(mode); }
    // Un objet lu d'un flux qui échoue n'appartient à personne.
    static void AbandonnerLu(Element& e) {
        delete e;
        e = nullptr;
    }
    static Element Defaut() { return nullptr; }
};

extern template class TCustomArrayModele<TMethodesElementObjet>;
extern template class TArrayModele<TMethodesElementObjet>;

class TArrayOfTObject : public TArrayModele<TMethodesElementObjet> {
    TVL_CLASSE(TArrayOfTObject)
public:
    explicit TArrayOfTObject(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : TArrayModele(elementsParPage, dynamique, libererElements) {}
    explicit TArrayOfTObject(TVierge) : TArrayModele(1, false, false) {}
    ~TArrayOfTObject() override;
    static TArrayOfTObject* CreerTableau(int32_t elementsParPage, bool dynamique, bool libererElements) {
        return new TArrayOfTObject(elementsParPage, dynamique, libererElements);
    }
    void LibererElement(TObjet*& e) override;
    // Chaque objet une seule fois, même tenu à plusieurs positions.
    void Vider() override;

protected:
    // L'appartenance se juge par identité : deux objets égaux par comparaison restent deux objets.
    bool EncoreTenu(TObjet* const& e) const override;
    bool MemeElement(TObjet* const& a, TObjet* const& b) const override { return a == b; }
};

extern template class TFixedArrayModele<TMethodesElementObjet>;
extern template class TPagedArrayModele<TMethodesElementObjet, TArrayOfTObject>;

class TPagedArrayOfTObject : public TPagedArrayModele<TMethodesElementObjet, TArrayOfTObject> {
    TVL_CLASSE(TPagedArrayOfTObject)
public:
    explicit TPagedArrayOfTObject(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)
        : TPagedArrayModele(elementsParPage, dynamique, libererElements) {}
    explicit TPagedArrayOfTObject(TVierge) : TPagedArrayModele(1, false, false) {}
};

class TFixedArrayOfTObject : public TFixedArrayModele<TMethodesElementObjet> {
    TVL_CLASSE(TFixedArrayOfTObject)
public:
    explicit TFixedArrayOfTObject(int32_t taille = 0, bool libererElements = false)
        : TFixedArrayModele(taille, libererElements) {}
    explicit TFixedArrayOfTObject(TVierge) : TFixedArrayModele(0, false) {}
};

// Références de classe, triées par nom sans tenir compte de la casse.
struct TMethodesElementClasse {
    using Element = ClasseRef;
    static int Comparer(ClasseRef a, ClasseRef b, void*, int32_t);
    static void Copier(ClasseRef source, Element& destination, TObjet*) { destination = source; }
    static std::string Tracer(ClasseRef e, uint8_t option, TCustomTraceur* traceur);
    static void Ecrire(ClasseRef e, IFormatter* f, ClasseRef);
    static Element Lire(IFormatter* f, ClasseRef);
    static Element Defaut() { return nullptr; }
};
TVL_DECLARER_TABLEAU_EXTENSIBLE(TArrayOfClasses, TMethodesElementClasse)

// Interfaces : deux éléments sont toujours égaux ; rien ne passe par les flux.
struct TMethodesElementInterface {
    using Element = IInterface*;
    static int Comparer(IInterface*, IInterface*, void*, int32_t) { return 0; }
    static void Copier(IInterface* source, Element& destination, TObjet*) { destination = source; }
    static std::string Tracer(IInterface* e, uint8_t option, TCustomTraceur* traceur);
    static void Ecrire(IInterface*, IFormatter*, ClasseRef) {}
    static Element Lire(IFormatter*, ClasseRef) { return nullptr; }
    static Element Defaut() { return nullptr; }
};
TVL_DECLARER_TABLEAU_EXTENSIBLE(TArrayOfIInterface, TMethodesElementInterface)

// Comparaison de noms sans la locale : octet par octet, a à z ramenées en capitales.
int ComparerNoms(const std::string& a, const std::string& b);

} // namespace tvl
