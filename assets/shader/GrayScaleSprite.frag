// The texel's luma (Rec. 601 weights) times the sprite's tint.
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    vec4 texColor = texture2D(u_texture, v_texCoord);
    float luma = dot(texColor.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = v_color * vec4(luma, luma, luma, texColor.a);
}
