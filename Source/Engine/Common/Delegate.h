/*
 * Hides a plain function, or an object and its member function, behind one virtual Call. Create
 * allocates a holder whose count starts at 1 and the handle adopts it; copies add a reference, and
 * the last handle to let go destroys the holder. The bound object is kept as a raw pointer and is
 * not owned, so it must outlive every call made through the delegate.
 */
#pragma once
// Copyable handles to a reference-counted callable: a free function, or an
// object with one of its member functions. An empty delegate (no memory for
// its holder) does nothing when called.
#include <cstdint>

#include "Engine/Common/ReferenceCountObject.h"

namespace MIRNEngine {

// The count is atomic but holder_ is a plain pointer. Threads may each use their own copy, but one
// handle must not be assigned or reset while another thread uses it.
template <typename Holder>
class DelegateHandle {
public:
    DelegateHandle() : holder_(nullptr) {}
    // Takes over the creator's reference.
    explicit DelegateHandle(Holder* adopted) : holder_(adopted) {}
    DelegateHandle(const DelegateHandle& other) : holder_(other.holder_) {
        if (holder_ != nullptr) holder_->AddReference();
    }
    DelegateHandle& operator=(const DelegateHandle& other) {
        // Read the source first: it may be this very handle.
        Holder* incoming = other.holder_;
        // The new reference is taken before the old one is dropped. On self-assignment with a
        // count of 1 the count goes 1, 2, 1; the other order would reach 0 and destroy the holder.
        if (incoming != nullptr) incoming->AddReference();
        Reset();
        holder_ = incoming;
        return *this;
    }
    ~DelegateHandle() { Reset(); }

    void Reset() {
        if (holder_ != nullptr) {
            Holder* h = holder_;
            // Cleared before Release, so anything run by the holder's destruction finds this
            // handle already empty, and a second Reset does nothing.
            holder_ = nullptr;
            h->Release();
        }
    }
    bool IsValid() const { return holder_ != nullptr; }
    int32_t GetReferenceCount() const { return holder_ != nullptr ? holder_->GetReferenceCount() : 0; }

protected:
    Holder* holder_;
};

class Delegate00Holder : public ReferenceCountObject {
public:
    virtual void Call() = 0;
};

class Delegate00 : public DelegateHandle<Delegate00Holder> {
public:
    class DelegateHolderStatic : public Delegate00Holder {
    public:
        explicit DelegateHolderStatic(void (*function)()) : function_(function) {}
        void Call() override { function_(); }

    private:
        void (*function_)();
    };

    template <typename T>
    class DelegateHolderDynamic : public Delegate00Holder {
    public:
        DelegateHolderDynamic(T* object, void (T::*method)()) : object_(object), method_(method) {}
        void Call() override { (object_->*method_)(); }

    private:
        T* object_;
        void (T::*method_)();
    };

    Delegate00() = default;
    explicit Delegate00(Delegate00Holder* adopted) : DelegateHandle(adopted) {}

    static Delegate00 Create(void (*function)()) {
        if (function == nullptr) return Delegate00();
        // The class's operator new is noexcept, so when it returns null the constructor is skipped
        // and the handle adopts null, which is an empty delegate.
        return Delegate00(MIRN_RC_NEW("delegate") DelegateHolderStatic(function));
    }
    // T is deduced from both arguments, so they must name the same class. A Derived pointer with a
    // method declared in Base needs T given explicitly.
    template <typename T>
    static Delegate00 Create(T* object, void (T::*method)()) {
        if (object == nullptr || method == nullptr) return Delegate00();
        return Delegate00(MIRN_RC_NEW("delegate") DelegateHolderDynamic<T>(object, method));
    }

    void Call() const {
        // No extra reference is taken for the call, so this handle must keep its holder until the
        // callee returns.
        if (holder_ != nullptr) holder_->Call();
    }
};

template <typename A0, typename A1, typename A2, typename A3>
class Delegate04Holder : public ReferenceCountObject {
public:
    virtual void Call(A0 a0, A1 a1, A2 a2, A3 a3) = 0;
};

// Four-argument delegate; the data holders bind their load callback
// (name, image, size, user pointer) with it.
template <typename A0 = const char*, typename A1 = void*, typename A2 = uint32_t, typename A3 = void*>
class Delegate04 : public DelegateHandle<Delegate04Holder<A0, A1, A2, A3>> {
    using Base = DelegateHandle<Delegate04Holder<A0, A1, A2, A3>>;

public:
    using Holder = Delegate04Holder<A0, A1, A2, A3>;

    class DelegateHolderStatic : public Holder {
    public:
        explicit DelegateHolderStatic(void (*function)(A0, A1, A2, A3)) : function_(function) {}
        // Arguments are passed straight through; with the default types these are bare pointers,
        // so what they point to must stay valid during the call.
        void Call(A0 a0, A1 a1, A2 a2, A3 a3) override { function_(a0, a1, a2, a3); }

    private:
        void (*function_)(A0, A1, A2, A3);
    };

    template <typename T>
    class DelegateHolderDynamic : public Holder {
    public:
        DelegateHolderDynamic(T* object, void (T::*method)(A0, A1, A2, A3)) : object_(object), method_(method) {}
        void Call(A0 a0, A1 a1, A2 a2, A3 a3) override { (object_->*method_)(a0, a1, a2, a3); }

    private:
        T* object_;
        void (T::*method_)(A0, A1, A2, A3);
    };

    Delegate04() = default;
    explicit Delegate04(Holder* adopted) : Base(adopted) {}

    static Delegate04 Create(void (*function)(A0, A1, A2, A3)) {
        if (function == nullptr) return Delegate04();
        return Delegate04(MIRN_RC_NEW("delegate") DelegateHolderStatic(function));
    }
    template <typename T>
    static Delegate04 Create(T* object, void (T::*method)(A0, A1, A2, A3)) {
        if (object == nullptr || method == nullptr) return Delegate04();
        return Delegate04(MIRN_RC_NEW("delegate") DelegateHolderDynamic<T>(object, method));
    }

    void Call(A0 a0, A1 a1, A2 a2, A3 a3) const {
        // The base class depends on the template parameters, so holder_ is found only when written
        // with this->.
        if (this->holder_ != nullptr) this->holder_->Call(a0, a1, a2, a3);
    }
};

}  // namespace MIRNEngine
