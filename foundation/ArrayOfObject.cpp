/*
 * Implements arrays of object pointers, class references and interface pointers. Object arrays can
 * own their contents, so emptying and destroying them must delete each object exactly once, judged
 * by address. Class references are ordered, written and read back by name, while interfaces only
 * produce an empty trace element.
 */
#include "foundation/ArrayOfObject.h"

#include <unordered_set>

#include "foundation/ArrayTemplateImpl.h"
#include "foundation/Comparaison.h"

namespace tvl {

int ComparerNoms(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Only a to z are folded, so an underscore (95) sorts after every letter, as 'a' becomes
        // 65.
        auto maj = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; };
        const int x = maj(static_cast<unsigned char>(a[i])), y = maj(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // When the common part is equal the shorter name comes first: "ab" against "ABC" gives -1.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// ---- Objets

int TMethodesElementObjet::Comparer(TObjet* a, TObjet* b, void* donnee, int32_t) {
    return TCustomComparable::ComparerInstances(a, b, donnee);
}

std::string TMethodesElementObjet::Tracer(TObjet* e, uint8_t option, TCustomTraceur* traceur) {
    TCustomTraceur* r = traceur ? traceur : TraceurParDefaut();
    std::string t = r->OuvrirBalise("Element", "TObject");
    // The level is raised only for the nested object and restored before the closing tag, so that
    // both tags sit at the same level.
    r->SetNiveau(r->Niveau() + 1);
    // Passes r rather than traceur, which may be null, so the object is traced by the tracer that
    // opened the tag.
    t += TracerInstance(e, option, r);
    r->SetNiveau(r->Niveau() - 1);
    t += r->FermerBalise("Element");
    return t;
}

TVL_DEFINIR_TABLEAU_EXTENSIBLE(TArrayOfTObject, TMethodesElementObjet)
template class TFixedArrayModele<TMethodesElementObjet>;
template class TPagedArrayModele<TMethodesElementObjet, TArrayOfTObject>;
TVL_DEFINIR_CLASSE(TPagedArrayOfTObject, TCustomArray, CreerInstance<TPagedArrayOfTObject>,
                   CreerVierge<TPagedArrayOfTObject>)
TVL_DEFINIR_CLASSE(TFixedArrayOfTObject, TCustomArray, CreerInstance<TFixedArrayOfTObject>,
                   CreerVierge<TFixedArrayOfTObject>)

// Le destructeur du modèle ne voit plus LibererElement de cette classe : le vidage se fait ici.
TArrayOfTObject::~TArrayOfTObject() {
    if (libererElements_) Vider();
}

void TArrayOfTObject::LibererElement(TObjet*& e) {
    // Deleting null has no effect; resetting the reference keeps the caller's slot from dangling.
    delete e;
    e = nullptr;
}

void TArrayOfTObject::Vider() {
    if (libererElements_) {
        // Remembers the addresses already deleted: for A, B, A the second A fails to insert and is
        // skipped.
        std::unordered_set<TObjet*> vus;
        for (int32_t r = 0; r < nombreElements_; ++r) {
            // Nieme turns the rank into a physical position, since valeurs_ may have holes.
            TObjet* o = valeurs_[static_cast<size_t>(occupation_->Nieme(r))].v;
            if (o && vus.insert(o).second) delete o;
        }
    }
    // Runs for a non-owning array too, which drops its pointers without deleting the objects.
    SetNombreTotalElements(0);
}

bool TArrayOfTObject::EncoreTenu(TObjet* const& e) const {
    // A linear scan over the occupied positions, so each call costs time in proportion to the
    // number of elements.
    for (int32_t r = 0; r < nombreElements_; ++r)
        if (valeurs_[static_cast<size_t>(occupation_->Nieme(r))].v == e) return true;
    return false;
}

// ---- Classes

int TMethodesElementClasse::Comparer(ClasseRef a, ClasseRef b, void*, int32_t) {
    // A null class compares as an empty name, hence equal to another null and before any named
    // class.
    return ComparerNoms(a ? a->nom : "", b ? b->nom : "");
}

std::string TMethodesElementClasse::Tracer(ClasseRef e, uint8_t, TCustomTraceur* traceur) {
    return TracerElementEtiquete("TClass", "Classe", e ? e->nom : "", traceur);
}

void TMethodesElementClasse::Ecrire(ClasseRef e, IFormatter* f, ClasseRef) { f->EcrireChaine(e ? e->nom : ""); }

ClasseRef TMethodesElementClasse::Lire(IFormatter* f, ClasseRef) {
    // Looks the class up by the name that Ecrire wrote, where null was written as an empty string.
    return TGestionnaireNomsDeClasse::ClasseParNom(LireChaineElement(f));
}

TVL_DEFINIR_TABLEAU_EXTENSIBLE(TArrayOfClasses, TMethodesElementClasse)

// ---- Interfaces

std::string TMethodesElementInterface::Tracer(IInterface*, uint8_t, TCustomTraceur* traceur) {
    TCustomTraceur* r = traceur ? traceur : TraceurParDefaut();
    std::string t = r->OuvrirBalise("Element", "IInterface");
    t += r->FermerBalise("Element");
    return t;
}

TVL_DEFINIR_TABLEAU_EXTENSIBLE(TArrayOfIInterface, TMethodesElementInterface)

} // namespace tvl
