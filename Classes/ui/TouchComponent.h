#pragma once

// Touch handling attached to nodes. This form carries the one operation the
// application shell calls: cancelling every touch the components hold, which
// they hear as the custom event CANCEL_EVENT. The component itself comes
// with the widgets.
class TouchComponent {
public:
    static constexpr const char* CANCEL_EVENT = "TouchComponent::CancelEvent";

    TouchComponent() = delete;

    // Sends CANCEL_EVENT through the director's event dispatcher.
    static void cancelAll();
};
